// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/message_boxes.h"

#include "ui/platform/window_hints.h"
#include "ui/window_centring.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace zorvik {
namespace {

const QString caption = QStringLiteral("Zorvik");
// Cyrillic letters, as on every button of the program; set here so no translation is needed.
const QString okText = QStringLiteral("ОК");

// A box sizes itself to its text alone, and a short text left too narrow a title bar for the
// caption: the window manager showed "…" for it. A strut in the box's grid keeps it at least
// as wide as the caption in the title bar's bold font, beside the frame's icon and its three
// buttons.
void makeRoomForCaption(QMessageBox& box) {
    constexpr int TitleBarButtons = 4 * 24 + 16; // icon, minimize, maximize, close; padding
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// Qt places a box over its parent's client area, which leaves the framed box off the screen's
// middle by the title bar; the boxes stand where the program's other dialogs stand.
void giveDialogPlace(QMessageBox& box) {
    applyFixedDialogHints(&box);
    makeRoomForCaption(box);
    centreWithFrameWhenShown(&box, Centring::EveryShow);
}

// Runs tell once, when the box first has the keyboard: a player who answers what was told at
// once answers the box. Until the window manager has moved the keyboard to it, a key goes to
// the window below, which the box blocks, and is lost. Where the keyboard never comes, the
// text is still told a moment after the box shows.
void tellWhenItHasTheKeyboard(QMessageBox& box, const std::function<void()>& tell) {
    constexpr int AtTheLatestMs = 1500;
    const auto once = [&tell, told = std::make_shared<bool>(false)] {
        if (!*told) {
            *told = true;
            tell();
        }
    };
    QObject::connect(qApp, &QApplication::focusChanged, &box, [&box, once](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == &box) {
            once();
        }
    });
    QTimer::singleShot(AtTheLatestMs, &box, once);
}

void showWithOk(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                const std::function<void()>& tell = {}) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    giveDialogPlace(box);
    QPushButton* ok = box.addButton(okText, QMessageBox::AcceptRole);
    if (tell) {
        // A text that is the button's label is not read again as the box opens.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setBuddy(ok);
        }
        tellWhenItHasTheKeyboard(box, tell);
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void showErrorBox(QWidget* parent, const QString& message) {
    // A message that already ends with its full stop does not get a second one.
    const QString text = message.endsWith(u'.') ? message : message + u'.';
    showWithOk(parent, QMessageBox::Critical, text);
}

void showMessage(QWidget* parent, const QString& text) {
    showWithOk(parent, QMessageBox::NoIcon, text);
}

void showToldMessage(QWidget* parent, const QString& text, const std::function<void()>& tell) {
    showWithOk(parent, QMessageBox::NoIcon, text, tell);
}

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
    giveDialogPlace(box);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace zorvik
