// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFrame>
#include <QSize>

class QDialog;
class QLabel;
class QWidget;

namespace zorvik {

// The orange of every dialog (the colour value 39423).
inline const QColor DialogOrange{255, 153, 0};
inline const QColor Navy{0, 0, 128};

// The look every dialog shares: orange background, the program's font, a fixed size with a
// fixed dialog frame and a close box, centred on the screen each time it is shown.
void applyDialogLook(QDialog* dialog, QSize clientSize);

// A label at a fixed place that sizes itself to its text.
QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                   bool bold = false);

// Narrows a label's font, semi-condensed and then condensed, until its text fits the width.
// The dialogs were laid out for a narrower face than the sans fallback of most desktops.
void condenseToFit(QLabel* label, int width);

// A thin etched line, as the dialogs' bevels draw them.
class EtchedLine : public QFrame {
public:
    EtchedLine(Qt::Orientation orientation, QWidget* parent);
};

// A panel with a lowered outer and a raised inner bevel, a pixel each.
class BevelPanel : public QFrame {
public:
    explicit BevelPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvik
