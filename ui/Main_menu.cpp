// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu: every item in its order, with its picture, shortcut and handler.
#include "ui/Main.h"

#include "ui/board_view.h"
#include "ui/pictures.h"
#include "ui/platform/address_opener.h"
#include "ui/web_links.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace zorvik {

namespace {

// The slots of ImageList1 that the items show.
enum Picture {
    LineChart = 0,
    Pencils = 2,
    TwoPeople = 3,
    Door = 4,
    QuestionMark = 5,
    House = 6,
    Information = 7,
    Envelope = 8,
    BlankPage = 9,
    Newspaper = 10,
    GreenTick = 11,
    CirclingArrows = 12,
    RedCross = 13,
};

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* item(QMenu* menu, const char* name, const QString& caption, Picture picture,
              const QKeySequence& shortcut = {}) {
    QAction* action = item(menu, name, caption);
    action->setIcon(menuPicture(picture));
    action->setShortcut(shortcut);
    return action;
}

QAction* radioItem(QMenu* menu, QActionGroup* group, const char* name, const QString& caption) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

// The program's style with two keyboard habits of the desktops the game comes from: Alt alone
// enters the menu bar with its first menu highlighted, and the mnemonic letters are underlined
// only once the keyboard is used, so a mouse player sees the menus exactly as before.
class MenuKeyboardStyle final : public QProxyStyle {
public:
    MenuKeyboardStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
        qApp->installEventFilter(this);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_MenuBar_AltKeyNavigation:
            return 1;
        case SH_UnderlineShortcut:
            return underlined(widget) ? 1 : 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The style highlights a bar item only while its menu is open; Alt's navigation
        // highlights it as well, the way an open menu's heading looks.
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem highlighted(*item);
                highlighted.state |= State_Sunken;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Follows which of the two the player used last: a key press, or a mouse button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keyboardUsed_ = true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            keyboardUsed_ = false;
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    // A menu opened from the keyboard, and the bar while the keyboard is in it or in a menu.
    bool underlined(const QWidget* widget) const {
        if (!qobject_cast<const QMenuBar*>(widget)) {
            return keyboardUsed_;
        }
        return widget->hasFocus() || (keyboardUsed_ && QApplication::activePopupWidget());
    }

    bool keyboardUsed_ = false;
};

} // namespace

void TMainForm::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenuXP1");
    auto* keyboardStyle = new MenuKeyboardStyle;
    keyboardStyle->setParent(bar);
    bar->setStyle(keyboardStyle);
    // Shortcuts work from anywhere in the window while their item is enabled.
    const auto connectItem = [this](QAction* action, void (TMainForm::*handler)()) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };

    QMenu* file = bar->addMenu("&Файл");
    file->setObjectName("N1");
    N15 = item(file, "N15", "&Новая игра", BlankPage, QKeySequence(Qt::CTRL | Qt::Key_N));
    connectItem(N15, &TMainForm::New1Click);
    Pause1 = item(file, "Pause1", "&Пауза");
    Pause1->setIcon(pausePicture());
    Pause1->setShortcut(Qt::Key_F3);
    Pause1->setCheckable(true);
    connectItem(Pause1, &TMainForm::Pause1Click);
    N17 = item(file, "N17", "&Открыть карты", GreenTick);
    connectItem(N17, &TMainForm::ShowAllCards1Click);
    file->addSeparator()->setObjectName("N18");
    N19 = item(file, "N19", "&Лучшие игроки", TwoPeople);
    connectItem(N19, &TMainForm::BestPlayers1Click);
    N20 = item(file, "N20", "&Средняя статистика", LineChart);
    connectItem(N20, &TMainForm::Statistics1Click);
    file->addSeparator()->setObjectName("N21");
    N22 = item(file, "N22", "&Выход", Door, QKeySequence(Qt::ALT | Qt::Key_F4));
    connectItem(N22, &TMainForm::Exit1Click);

    QMenu* options = bar->addMenu("&Опции");
    options->setObjectName("N2");
    Sound1 = item(options, "Sound1", "&Звук");
    Sound1->setCheckable(true);
    Sound1->setChecked(true);
    connectItem(Sound1, &TMainForm::Sound1Click);

    QMenu* colour = options->addMenu(menuPicture(Pencils), "&Цвет");
    colour->setObjectName("N13");
    auto* colours = new QActionGroup(this);
    for (size_t k = 0; k < CardBacks.size(); ++k) {
        const CardBack& back = CardBacks[k];
        QAction* item =
            radioItem(colour, colours, std::string(back.item).c_str(),
                      QString::fromUtf8(back.caption.data(), qsizetype(back.caption.size())));
        deckItems[k] = item;
        if (k == FallbackBack) {
            connect(item, &QAction::triggered, this, &TMainForm::Yellow1Click);
        } else {
            connect(item, &QAction::triggered, this, [this, item] { Blue1Click(item); });
        }
    }
    deckItems.front()->setChecked(true);

    QMenu* players = options->addMenu(menuPicture(TwoPeople), "&Игроки");
    players->setObjectName("N14");
    auto* counts = new QActionGroup(this);
    const char* playerNames[] = {"One1", "Two1", "Three1", "Four1"};
    for (int k = 0; k < MaxPlayers; ++k) {
        QAction* count = radioItem(players, counts, playerNames[k], "&" + QString::number(k + 1));
        connect(count, &QAction::triggered, this, [this, count] { One1Click(count); });
        playerItems[k] = count;
    }
    playerItems[0]->setChecked(true);

    QMenu* help = bar->addMenu("&Справка");
    help->setObjectName("N3");
    N4 = item(help, "N4", "&Помощь", QuestionMark, Qt::Key_F1);
    connectItem(N4, &TMainForm::QuickHelp1Click);
    N5 = item(help, "N5", "&О программе", Information);
    connectItem(N5, &TMainForm::About1Click);
    help->addSeparator()->setObjectName("N6");
    const auto link = [this, help](const char* name, const QString& caption, Picture picture,
                                   QString (*address)()) {
        QAction* action = item(help, name, caption, picture);
        connect(action, &QAction::triggered, this,
                [this, address] { services_.opener.open(address()); });
        return action;
    };
    N7 = link("N7", "Посетить &сайт", House, &siteAddress);
    N8 = link("N8", "&Написать письмо", Envelope, &mailAddress);
    N9 = link("N9", "Пол&учить новости", Newspaper, &newsAddress);
    N10 = link("N10", "Сообщить об о&шибке", RedCross, &errorReportAddress);
    N11 = link("N11", "О&бновить", CirclingArrows, &updateAddress);

    // The menus underline their letters by the same rule as the bar.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        menu->setStyle(keyboardStyle);
    }
    keepFocusOutOfMenus();
}

void TMainForm::keepFocusOutOfMenus() {
    QMenuBar* bar = menuBar();
    connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget*, QWidget* now) {
        if (now && now != bar && now->window() == this && !qobject_cast<QMenu*>(now)) {
            focusBeforeMenus_ = now;
        }
    });
    // Qt leaves the keyboard on the menu bar after Escape in a menu opened by its letter, and
    // after some of the commands: the arrows then move nothing and no frame shows. Once the
    // menus are all closed and the command done, the keyboard goes back.
    const auto later = [this] { QTimer::singleShot(0, this, [this] { giveFocusBackFromMenus(); }); };
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToHide, this, later);
    }
    connect(bar, &QMenuBar::triggered, this, later);
}

void TMainForm::giveFocusBackFromMenus() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        return; // another menu is open, or the command's dialog
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != menuBar()) {
        return;
    }
    QWidget* back = focusBeforeMenus_;
    if (!back || !back->isVisible() || !back->isEnabled()) {
        back = DrawGrid1;
    }
    back->setFocus(Qt::MenuBarFocusReason);
}

} // namespace zorvik
