// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit Unit2: the information window TForm2 ("Информация"), with the maker's mail and web links.
#include "ui/Unit2.h"

#include "ui/addresses.h"
#include "ui/dialog_look.h"
#include "ui/dialog_services.h"
#include "ui/escape_closes.h"
#include "ui/pictures.h"
#include "ui/platform/address_opener.h"
#include "ui/platform/program_font.h"
#include "ui/web_links.h"
#include "ui/widgets/spc_button.h"
#include "ui/window_centring.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace zorvik {

// ---- LinkLabel -----------------------------------------------------------------------------

LinkLabel::LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : QLabel(text, parent), onClick_(std::move(onClick)) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Starts in the same black that leaveEvent restores.
    setColour(Qt::black);
    // Sized only once the underlined font is in place: TForm2 reads the label's geometry to work
    // out its own width.
    adjustSize();
}

// The one way out for both mouse and keyboard. An empty callback is allowed and makes the link do
// nothing.
void LinkLabel::open() {
    if (onClick_) {
        onClick_();
    }
}

// The three handled keys stay accepted and go no further; any other key gets QLabel's usual
// treatment.
void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        open();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::setColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setColour(Qt::blue);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setColour(Qt::black);
    QLabel::leaveEvent(event);
}

// Assigned for every button, so pressing another one while the left is held cancels the click. The
// base handler is not called: it could ignore the press, which would then pass to the parent
// instead of staying with this label.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the callback runs and on any release, so one press opens the address at most
    // once.
    pressed_ = false;
    if (click) {
        open();
    }
}

// ---- TForm2 --------------------------------------------------------------------------------

namespace {

// The width is a minimum that long addresses may exceed; the height is final.
constexpr QSize DesignedContent{313, 135};
constexpr int RightMargin = 8;

} // namespace

TForm2::TForm2(DialogServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
    setObjectName("Form2");
    setWindowTitle("Информация");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, DialogOrange);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Set before the children are made: each LinkLabel copies its inherited font to underline it
    // and takes its size from that.
    setFont(programFont(11));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 129, 135);
    Image1->setPixmap(infoLogo(devicePixelRatioF()));
    // Fits the picture to the 129 by 135 label whatever size the pixmap has.
    Image1->setScaledContents(true);

    Label10 = placeLabel(this, "Label10", "Zorvik", {136, 15}, true);
    LabelVer = placeLabel(this, "LabelVer", "Версия: " ZORVIK_VERSION, {136, 29});
    LabelYear = placeLabel(this, "LabelYear", "Год: 2002", {136, 43});

    // LinkLabel declares no signal, so each link gets a callback. Capturing this holds because the
    // label is a child of the form and is destroyed with it.
    Label1 =
        new LinkLabel("E-mail: " + QString::fromUtf8(MailAddress), this, [this] { Label1Click(); });
    Label1->setObjectName("Label1");
    Label1->move(136, 56);
    Label1->setToolTip("Почта");

    Label2 = new LinkLabel("WWW: " + siteAddress(), this, [this] { Label2Click(); });
    Label2->setObjectName("Label2");
    Label2->move(136, 72);
    Label2->setToolTip("Сайт игры Zorvik");

    Label3 = new LinkLabel("WWW: " + secondSiteAddress(), this, [this] { Label3Click(); });
    Label3->setObjectName("Label3");
    Label3->move(136, 88);
    Label3->setToolTip("Другие игры автора");

    SPCButton1 = new TSPCButton("ЗАКРЫТЬ", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->setGeometry(176, 106, 89, 25);
    connect(SPCButton1, &TSPCButton::clicked, this, &TForm2::SPCButton1Click);
    // "ЗАКРЫТЬ" keeps the keyboard when the window opens; Tab goes on to the links.
    setTabOrder(SPCButton1, Label1);
    setTabOrder(Label1, Label2);
    setTabOrder(Label2, Label3);
    SPCButton1->setFocus();

    // The window grows with longer addresses than the designed ones.
    int width = DesignedContent.width();
    // The casts give the braced list a single element type, which the loop needs.
    for (const QLabel* label : {Label10, LabelVer, LabelYear, static_cast<QLabel*>(Label1),
                                static_cast<QLabel*>(Label2), static_cast<QLabel*>(Label3)}) {
        // QRect::right() is x + width - 1, hence the + 1. A label 200 wide at x = 136 ends at 335,
        // giving 335 + 1 + 8 = 344, so the window widens from 313; one 150 wide needs only 294 and
        // changes nothing.
        width = std::max(width, label->geometry().right() + 1 + RightMargin);
    }
    setFixedSize(width, DesignedContent.height());
    centreWithFrameWhenShown(this, Centring::EveryShow);
    closeOnEscape(this);
}

// show() does nothing to a window already visible, so the other two calls bring it forward and ask
// for the keyboard.
void TForm2::showAndRaise() {
    show();
    raise();
    activateWindow();
}

void TForm2::Label1Click() {
    services_.opener.open(mailAddress());
}

void TForm2::Label2Click() {
    services_.opener.open(siteAddress());
}

void TForm2::Label3Click() {
    services_.opener.open(secondSiteAddress());
}

// Hiding keeps the form and its labels, so showAndRaise() can show the same window again.
void TForm2::SPCButton1Click() {
    hide();
}

} // namespace zorvik
