// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

namespace zorvik {
namespace {

constexpr int kFaces = kFacePictures;
constexpr int kBacks = CardBackCount;

// "BMPn" -> n - 1, the k-th back -> 47 + k, "EMPTY" -> the last. Numbers are written
// without leading zeros, as the names are.
std::optional<int> pictureIndex(std::string_view name) {
    auto number = [](std::string_view digits, int last) -> std::optional<int> {
        if (digits.empty() || digits.front() == '0') {
            return std::nullopt;
        }
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > last) {
            return std::nullopt;
        }
        return n;
    };
    if (name == "EMPTY") {
        return kFaces + kBacks;
    }
    if (name.starts_with("BMP")) {
        if (auto n = number(name.substr(3), kFaces)) {
            return *n - 1;
        }
    }
    for (int k = 0; k < kBacks; ++k) {
        if (name == CardBacks[size_t(k)].picture) {
            return kFaces + k;
        }
    }
    return std::nullopt;
}

// The picture's resource path without its ending: ":/cards/BMP7".
QString resourceStem(int index) {
    if (index < kFaces) {
        return QStringLiteral(":/cards/BMP%1").arg(index + 1);
    }
    if (index < kFaces + kBacks) {
        const std::string_view back = CardBacks[size_t(index - kFaces)].picture;
        return QStringLiteral(":/cards/") +
               QString::fromLatin1(back.data(), qsizetype(back.size()));
    }
    return QStringLiteral(":/cards/EMPTY");
}

QString resourcePath(int index) {
    return resourceStem(index) + QStringLiteral(".bmp");
}

// The built-in files' bytes, found once: the resource data is part of the program and
// never moves, so only the search by name is saved, never a decoded picture.
const std::array<std::span<const std::byte>, kBoardPictures>& boardFiles() {
    static const auto files = [] {
        std::array<std::span<const std::byte>, kBoardPictures> out{};
        for (int i = 0; i < kBoardPictures; ++i) {
            const QResource resource(resourcePath(i));
            if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
                out[size_t(i)] = {reinterpret_cast<const std::byte*>(resource.data()),
                                  size_t(resource.size())};
            }
        }
        return out;
    }();
    return files;
}

uint32_t read16(std::span<const std::byte> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8;
}

uint32_t read32(std::span<const std::byte> b, size_t at) {
    return read16(b, at) | read16(b, at + 2) << 16;
}

// The picture `stem` for a device pixel ratio above 1: its 2x or 3x drawing where the ratio
// is one of those, else the next one up scaled smoothly to the ratio. The ratio goes on the
// image, so it paints at its size in device-independent pixels.
QImage scaledVariant(const QString& stem, QSize logicalSize, qreal ratio) {
    const int step = ratio <= 2 ? 2 : 3;
    QImage image(stem + QStringLiteral("@%1x.png").arg(step));
    if (image.isNull()) {
        return image;
    }
    if (qFuzzyCompare(ratio, qreal(step))) {
        image.setDevicePixelRatio(step);
        return image;
    }
    const QSize size(int(std::lround(logicalSize.width() * ratio)),
                     int(std::lround(logicalSize.height() * ratio)));
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A window picture at the ratio: the 1x file itself at a ratio of 1 or below.
QPixmap windowPicture(const QString& stem, QSize logicalSize, qreal ratio) {
    if (ratio <= 1) {
        return QPixmap(stem + QStringLiteral(".png"));
    }
    return QPixmap::fromImage(scaledVariant(stem, logicalSize, ratio));
}

// A menu picture drawn at 1x, 2x and 3x, each file read only when a screen first asks for its
// size: a menu on an ordinary screen never decodes the larger two. A size between the steps
// (24 pixels at 1.5) is the next step up scaled down smoothly, not the smaller one enlarged.
class MenuIconEngine final : public QIconEngine {
public:
    explicit MenuIconEngine(QString stem) : stem_(std::move(stem)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap normal = normalPixmap(std::min(size.width(), size.height()));
        if (mode == QIcon::Normal || normal.isNull()) {
            return normal;
        }
        // The disabled (or selected) look is the style's, made as for any other icon.
        return QIcon(normal).pixmap(normal.size(), 1.0, mode, state);
    }

    // QIcon asks in device pixels and sets the ratio on what it gets.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap(rect.size() * scale, mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), Largest});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(Side, Side), QSize(2 * Side, 2 * Side), QSize(Largest, Largest)};
    }

    QIconEngine* clone() const override { return new MenuIconEngine(*this); }

private:
    static constexpr int Side = 16;
    static constexpr int Largest = 3 * Side;

    // The picture `side` device pixels wide, from its file or its next step up.
    QPixmap normalPixmap(int side) {
        QPixmap& kept = bySide_[side];
        if (kept.isNull()) {
            if (side <= Side) {
                const QImage image(stem_ + QStringLiteral(".png"));
                kept = QPixmap::fromImage(side == Side
                                              ? image
                                              : image.scaled(side, side, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation));
            } else {
                const qreal ratio = qreal(side) / Side;
                QImage image = scaledVariant(stem_, {Side, Side}, ratio);
                image.setDevicePixelRatio(1);
                kept = QPixmap::fromImage(image);
            }
        }
        return kept;
    }

    QString stem_;
    std::map<int, QPixmap> bySide_; // what was shown so far, by width in device pixels
};

QIcon menuIcon(const QString& stem) {
    return QIcon(new MenuIconEngine(stem));
}

} // namespace

std::vector<std::string> boardPictureNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= kFaces; ++n) {
        names.push_back("BMP" + std::to_string(n));
    }
    for (const CardBack& back : CardBacks) {
        names.emplace_back(back.picture);
    }
    names.emplace_back("EMPTY");
    return names;
}

bool decodePicture(std::span<const std::byte> file, QImage& into) {
    constexpr size_t kFileHeader = 14;
    constexpr size_t kInfoHeader = 40;
    if (file.size() < kFileHeader + kInfoHeader || file[0] != std::byte{'B'} ||
        file[1] != std::byte{'M'}) {
        return false;
    }
    const uint32_t pixelOffset = read32(file, 10);
    const auto width = int32_t(read32(file, 18));
    const auto height = int32_t(read32(file, 22)); // positive: bottom-up
    const uint32_t bitsPerPixel = read16(file, 28);
    uint32_t colours = read32(file, 46);
    if (read32(file, 14) != kInfoHeader || width != kPictureSize || height != kPictureSize ||
        read16(file, 26) != 1 || (bitsPerPixel != 4 && bitsPerPixel != 8) ||
        read32(file, 30) != 0) {
        return false;
    }
    if (colours == 0) {
        colours = 1u << bitsPerPixel;
    }
    const size_t stride = ((kPictureSize * bitsPerPixel + 31) / 32) * 4;
    if (colours > (1u << bitsPerPixel) || pixelOffset < kFileHeader + kInfoHeader + 4 * colours ||
        pixelOffset > file.size() || file.size() - pixelOffset < stride * kPictureSize) {
        return false;
    }

    // Indices past the colour table show black rather than reading beyond it.
    std::array<QRgb, 256> table;
    table.fill(qRgb(0, 0, 0));
    for (size_t i = 0; i < colours; ++i) {
        const size_t at = kFileHeader + kInfoHeader + 4 * i;
        table[i] = qRgb(int(file[at + 2]), int(file[at + 1]), int(file[at]));
    }

    if (into.width() != kPictureSize || into.height() != kPictureSize ||
        into.format() != QImage::Format_RGB32) {
        into = QImage(kPictureSize, kPictureSize, QImage::Format_RGB32);
    }
    const auto* pixels = reinterpret_cast<const uint8_t*>(file.data() + pixelOffset);
    uchar* const bits = into.bits(); // one detach check for the whole picture
    const auto bytesPerLine = size_t(into.bytesPerLine());
    for (int y = 0; y < kPictureSize; ++y) {
        const uint8_t* src = pixels + stride * size_t(kPictureSize - 1 - y);
        auto* dst = reinterpret_cast<QRgb*>(bits + bytesPerLine * size_t(y));
        if (bitsPerPixel == 8) {
            for (int x = 0; x < kPictureSize; ++x) {
                dst[x] = table[src[x]];
            }
        } else {
            for (int x = 0; x < kPictureSize / 2; ++x) {
                dst[2 * x] = table[src[x] >> 4];
                dst[2 * x + 1] = table[src[x] & 0x0f];
            }
        }
    }
    return true;
}

bool loadPicture(std::string_view name, QImage& into) {
    const std::optional<int> index = pictureIndex(name);
    return index && decodePicture(boardFiles()[size_t(*index)], into);
}

bool BoardPictures::load(std::string_view name, qreal devicePixelRatio, QImage& into) {
    if (devicePixelRatio <= 1) {
        return loadPicture(name, into);
    }
    const std::optional<int> index = pictureIndex(name);
    if (!index) {
        return false;
    }
    if (ratio_ != devicePixelRatio) { // a first paint, or the window moved to another screen
        scaled_ = {};
        ratio_ = devicePixelRatio;
    }
    QImage& picture = scaled_[size_t(*index)];
    if (picture.isNull()) {
        picture =
            scaledVariant(resourceStem(*index), QSize(kPictureSize, kPictureSize), devicePixelRatio)
                .convertToFormat(QImage::Format_RGB32);
        if (picture.isNull()) {
            return false;
        }
    }
    into = picture;
    return true;
}

QIcon menuPicture(int slot) {
    if (slot < 0 || slot > 13) {
        return {};
    }
    return menuIcon(QStringLiteral(":/menu/%1").arg(slot));
}

QIcon pausePicture() {
    return menuIcon(QStringLiteral(":/menu/pause"));
}

QIcon applicationIcon() {
    // The window's icon for title bars and task lists, at 1x and 2x; the installed icon theme
    // serves larger views. A 256-pixel picture here would stay decoded for the whole run.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/zorvik.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icon/zorvik-64.png"), QSize(64, 64));
    return icon;
}

QPixmap splashBackground(qreal devicePixelRatio) {
    return windowPicture(QStringLiteral(":/splash/background"), {470, 191}, devicePixelRatio);
}

QPixmap splashCubes(qreal devicePixelRatio) {
    return windowPicture(QStringLiteral(":/splash/cubes"), {180, 191}, devicePixelRatio);
}

QPixmap infoLogo(qreal devicePixelRatio) {
    return windowPicture(QStringLiteral(":/info/logo"), {129, 135}, devicePixelRatio);
}

} // namespace zorvik
