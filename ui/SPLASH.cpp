// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit SPLASH: the splash screen TSplashForm, shown while the program starts.
#include "ui/SPLASH.h"

#include "ui/pictures.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/program_font.h"
#include "ui/web_links.h"
#include "ui/widgets/animated_die.h"
#include "ui/widgets/led_label.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace zorvik {

namespace {

constexpr int MinimumMs = 3500;

QLabel* label(QWidget* parent, const char* name, QRect geometry) {
    auto* result = new QLabel(parent);
    result->setObjectName(name);
    result->setGeometry(geometry);
    return result;
}

} // namespace

TSplashForm::TSplashForm(AddressOpener& opener)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), opener_(opener) {
    setObjectName("SplashForm");
    // The timer counts from the splash's creation, not from its showing. A coarse timer may
    // fire up to 5 % early, so it is a precise one, and its tick checks the clock as well.
    clock_.start();
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(MinimumMs);
    connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
    Timer1->start();

    setFixedSize(470, 191);
    setFont(programFont(11));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 153, 0));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    Image1 = label(this, "Image1", {0, 0, 470, 191});
    Image1->setPixmap(splashBackground(devicePixelRatioF()));
    Image2 = label(this, "Image2", {2, 2, 180, 185});
    const QPixmap cubes = splashCubes(devicePixelRatioF()); // its top 185 rows show
    Image2->setPixmap(cubes.copy(QRect(QPoint(), QSize(180, 185) * cubes.devicePixelRatio())));

    Label1 = label(this, "Label1", {176, 6, 286, 24});
    Label1->setFont(programFont(20, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText("Zorvik — найди пару!");

    Label3 = label(this, "Label3", {230, 46, 160, 20});
    QFont link = programFont(16);
    link.setUnderline(true);
    Label3->setFont(link);
    Label3->setText(siteAddress());
    Label3->setCursor(Qt::PointingHandCursor);
    // The whole address is shown: the label grows to the right when the address is long.
    Label3->adjustSize();
    Label3->resize(std::max(Label3->width(), 160), 20);

    Label4 = label(this, "Label4", {302, 78, 32, 13});
    Label4->setText("2002 г");
    Label4->adjustSize(); // this font is a little wider than the one the layout was made for

    LMDLEDLabel1 = new LedLabel(this);
    LMDLEDLabel1->setObjectName("LMDLEDLabel1");
    LMDLEDLabel1->setGeometry(277, 137, 185, 30);
    LMDLEDLabel1->setText("LOADING...");

    RxDice1 = new AnimatedDie(this);
    RxDice1->setObjectName("RxDice1");
    RxDice1->setGeometry(396, 69, 66, 66);
}

void TSplashForm::showAndPaint() {
    if (const QScreen* screen = this->screen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    // Wait briefly for the window system to map the window, then paint it right away.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    repaint();
}

void TSplashForm::Timer1Timer() {
    const qint64 left = MinimumMs - clock_.elapsed();
    if (left > 0) {
        Timer1->start(static_cast<int>(left)); // still active: the splash may not close yet
        return;
    }
    Timer1->stop();
}

bool TSplashForm::FormCloseQuery() const {
    return !Timer1->isActive();
}

void TSplashForm::FormHide() {
    // Every window's events are handled meanwhile: the die turns, the link works and the main
    // window's clock ticks. Waiting for more events rather than spinning keeps the CPU idle.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!FormCloseQuery()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    hide();
}

void TSplashForm::mousePressEvent(QMouseEvent* event) {
    // A click on the link is a press and a release both on it.
    if (event->button() == Qt::LeftButton) {
        pressedOnLink_ = Label3->geometry().contains(event->position().toPoint());
    }
    event->accept();
}

void TSplashForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool click = pressedOnLink_ && Label3->geometry().contains(event->position().toPoint());
    pressedOnLink_ = false;
    if (click) {
        Label3Click();
    }
}

void TSplashForm::Label3Click() {
    opener_.open(siteAddress());
}

} // namespace zorvik
