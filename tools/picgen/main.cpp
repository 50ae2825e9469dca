// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture of the program.
//   zorvik_picgen <output-dir>             writes cards/, menu/, icon/, splash/ and info/,
//                                          with @2x and @3x copies for HiDPI screens
//   zorvik_picgen --contact-sheet <file>   writes the board pictures on one PNG for review
//   zorvik_picgen --contact-sheet-2x <file>  the same with the pictures drawn at 2x
//   zorvik_picgen --icon-theme <dir>       writes the installed icons: hicolor/ sizes and SVG
// The output is the same byte for byte on every run: the committed copy in resources/ is
// checked against it by the tests.

#include "tools/picgen/board_pictures.h"
#include "tools/picgen/contact_sheet.h"
#include "tools/picgen/icon_set.h"
#include "tools/picgen/other_pictures.h"
#include "tools/picgen/scaled_pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

using namespace zorvik::picgen;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "zorvik_picgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "zorvik_picgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeTree(const QString& root) {
    bool ok = true;
    for (const BoardPicture& b : boardPictures()) {
        ok &= writeFile(root + "/cards/" + b.name + ".bmp", bmpFile(b.picture));
    }
    ok &= writePng(root + "/icon/zorvik.png", applicationIcon(32));
    ok &= writePng(root + "/icon/zorvik-64.png", applicationIcon(64));
    for (int slot = 0; slot < kMenuSlots; ++slot) {
        ok &= writePng(root + QStringLiteral("/menu/%1.png").arg(slot), menuPicture(slot));
    }
    ok &= writePng(root + "/menu/pause.png", pausePicture());
    ok &= writePng(root + "/splash/background.png", splashBackground());
    ok &= writePng(root + "/splash/cubes.png", splashCubes());
    ok &= writePng(root + "/info/logo.png", infoLogo());
    for (const auto& [path, image] : scaledPictures()) {
        ok &= writePng(root + '/' + path, image);
    }
    return ok;
}

// The installed icons: hicolor/<n>x<n>/apps/zorvik.png at every theme size, and the SVG.
bool writeIconTheme(const QString& root) {
    bool ok = true;
    for (int size : kIconThemeSizes) {
        ok &= writePng(root + QStringLiteral("/hicolor/%1x%1/apps/zorvik.png").arg(size),
                       applicationIcon(size));
    }
    ok &= writeFile(root + "/hicolor/scalable/apps/zorvik.svg", iconSvg());
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: zorvik_picgen <output-dir>\n"
                         "       zorvik_picgen --contact-sheet <file.png>\n"
                         "       zorvik_picgen --contact-sheet-2x <file.png>\n"
                         "       zorvik_picgen --icon-theme <dir>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const bool twice = argc == 3 && std::strcmp(argv[1], "--contact-sheet-2x") == 0;
    if (twice || (argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0)) {
        // The labels need a font, and fonts need a GUI application; no display is used.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication app(argc, argv);
        const QImage sheet =
            twice ? contactSheet(drawBoardPictures(2)) : contactSheet(boardPictures());
        return writePng(QString::fromLocal8Bit(argv[2]), sheet) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--icon-theme") == 0) {
        return writeIconTheme(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        return usage();
    }
    return writeTree(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
