// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/status_label.h"

#include "ui/accessibility/board_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace zorvik {

namespace {

// A QLabel's own flags for plain text.
constexpr int FullLayoutFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;

int ceiled(qreal length) {
    return static_cast<int>(std::ceil(length));
}

} // namespace

StatusLabel::StatusLabel(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here, so the parent and the frames behind need no repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibleInterfaces(); // its accessible name is its text
    takeFont();
    layOut();
}

void StatusLabel::setText(const QString& text) {
    if (text == text_) {
        return; // an unchanged text costs no layout and no paint
    }
    text_ = text;
    layOut();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void StatusLabel::takeFont() {
    rawFont_ = QRawFont::fromFont(font());
    glyphs_.clear();
    // The baseline and the height a full layout gives any line in this font.
    QTextLayout sample(QStringLiteral("0"), font());
    sample.beginLayout();
    const QTextLine line = sample.createLine();
    sample.endLayout();
    baseline_ = line.ascent();
    lineHeight_ = ceiled(line.height());
}

void StatusLabel::layOut() {
    laidOutFully_ = !setSideBySide();
    if (laidOutFully_) {
        const QRect bounds = fontMetrics().boundingRect(0, 0, 2000, 2000, FullLayoutFlags, text_);
        textSize_ = QSize(bounds.width(), lineHeight_);
    }
    if (textSize_ != size()) {
        resize(textSize_);
    }
}

bool StatusLabel::setSideBySide() {
    indexes_.clear();
    positions_.clear();
    qreal x = 0;
    for (const QChar character : text_) {
        const Glyph* glyph = glyphFor(character);
        if (!glyph) {
            return false;
        }
        indexes_.push_back(glyph->index);
        positions_.push_back({x, baseline_});
        x += glyph->advance;
    }
    run_.setRawFont(rawFont_);
    run_.setGlyphIndexes(indexes_);
    run_.setPositions(positions_);
    textSize_ = QSize(ceiled(x), lineHeight_);
    return true;
}

const StatusLabel::Glyph* StatusLabel::glyphFor(QChar character) {
    if (character.isSurrogate() || character.category() == QChar::Other_Control) {
        return nullptr;
    }
    auto known = glyphs_.find(character.unicode());
    if (known == glyphs_.end()) {
        const QList<quint32> index = rawFont_.glyphIndexesForString(QString(character));
        if (index.size() != 1 || index.front() == 0) {
            return nullptr; // not in this font: a full layout finds a fallback font
        }
        const QList<QPointF> advance = rawFont_.advancesForGlyphIndexes(index);
        known =
            glyphs_.emplace(character.unicode(), Glyph{index.front(), advance.front().x()}).first;
    }
    return &known->second;
}

void StatusLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(foregroundRole()));
    if (laidOutFully_) {
        painter.drawText(rect(), FullLayoutFlags, text_);
    } else if (!indexes_.isEmpty()) {
        painter.drawGlyphRun({0, 0}, run_);
    }
}

void StatusLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        takeFont();
        layOut();
        update();
    }
}

} // namespace zorvik
