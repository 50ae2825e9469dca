// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QWidget>

#include <map>

namespace zorvik {

// A one-line status text that changes once a second, such as the clock. It looks exactly as a
// plain-text QLabel sized to its text, on the parent's ground; what makes it cheaper is that it
// paints only its own rectangle (it fills its ground itself, the parent's Window colour, so
// nothing underneath is repainted with it) and that a new text is not shaped afresh: its glyphs
// come from a cache filled the first time each character is shown and are set side by side.
// That is right for the program's status texts (words, digits, signs without kerning pairs
// between them, checked against QLabel in the tests); a character the cache cannot serve (a
// control character, a surrogate pair, one missing from the font) makes that text go through a
// full layout instead, as a QLabel would lay it out.
class StatusLabel final : public QWidget {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // Does nothing for the text already shown; otherwise resizes to the new text if its size
    // differs and repaints.
    void setText(const QString& text);
    QString text() const { return text_; }

    QSize sizeHint() const override { return textSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    void takeFont();
    void layOut();
    bool setSideBySide();
    const Glyph* glyphFor(QChar character);

    QString text_;
    QSize textSize_;

    // Per font: the glyphs met so far, the baseline and the line's height.
    QRawFont rawFont_;
    std::map<char16_t, Glyph> glyphs_;
    qreal baseline_ = 0;
    int lineHeight_ = 0;

    // The shown text's glyphs set side by side, unless it needs a full layout.
    QGlyphRun run_;
    QList<quint32> indexes_;
    QList<QPointF> positions_;
    bool laidOutFully_ = false;
};

} // namespace zorvik
