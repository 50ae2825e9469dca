// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_look.h"

#include "ui/platform/program_font.h"
#include "ui/platform/window_hints.h"
#include "ui/widgets/bevels.h"
#include "ui/window_centring.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>

namespace zorvik {

// Sets the look on the dialog itself and lets Qt hand the palette and font down to its children.
// Labels measure themselves and bevels pick their shades from what they inherit, so a dialog needs
// this look before its labels are placed.
void applyDialogLook(QDialog* dialog, QSize clientSize) {
    applyFixedDialogHints(dialog);

    // Boxes and lists share the dialog's background; the bevels take their shades from it.
    QPalette palette = dialog->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::All, role, DialogOrange);
    }
    // The orange is already at full brightness, so lighter() overflows into less saturation: 150
    // gives a pale orange near (255, 204, 128), while darker(170) gives a brown near (150, 90, 0).
    palette.setColor(QPalette::All, QPalette::Light, DialogOrange.lighter(150));
    palette.setColor(QPalette::All, QPalette::Midlight, DialogOrange.lighter(125));
    palette.setColor(QPalette::All, QPalette::Mid, DialogOrange.darker(130));
    palette.setColor(QPalette::All, QPalette::Dark, DialogOrange.darker(170));
    // QPalette::All includes the disabled group, so disabled text stays black too.
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::All, QPalette::Text, Qt::black);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);

    dialog->setFont(programFont(11));
    dialog->setFixedSize(clientSize);
    centreWithFrameWhenShown(dialog, Centring::EveryShow);
}

QLabel* placeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                   bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // Measured once, after the bold font is set, since bold text is wider; a later change of text
    // or font does not resize the label.
    label->adjustSize();
    label->move(at);
    return label;
}

void condenseToFit(QLabel* label, int width) {
    QFont font = label->font();
    // Starts unstretched, so a repeated call can widen the font again. If even ExtraCondensed is
    // too wide, it stays set and the text still overruns.
    for (const int stretch :
         {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed, QFont::ExtraCondensed}) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= width) {
            break;
        }
    }
    label->setFont(font);
}

EtchedLine::EtchedLine(Qt::Orientation orientation, QWidget* parent) : QFrame(parent) {
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
}

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect outer = rect(); // its right() and bottom() are the last column and row
    // A 100 x 40 panel has its inner bevel on columns 1 to 98 and rows 1 to 38.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    drawBevel(painter, outer, dark, light); // lowered
    drawBevel(painter, inner, light, dark); // raised
}

} // namespace zorvik
