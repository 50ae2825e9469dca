// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_driver.h"
#include "ui/Unit2.h"
#include "ui/addresses.h"
#include "ui/web_links.h"
#include "ui/widgets/spc_button.h"

#include <QEnterEvent>
#include <QTest>

namespace zorvik::testing {
namespace {

// Checks the information window TForm2: its texts, the addresses its links hand over, the keyboard
// order, the hover colours, and that closing only hides it. The fixture builds the window on a
// TestBench, whose opener lists in `opened` what it was given. Hovering is simulated by events
// sent straight to a label, so the place of the real pointer does not decide the colours. The last
// test needs no window and compares the address functions with the configured constants.
QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// The label and window positions are both given as (2, 2); only the global position is mapped from
// the widget.
void enter(QWidget* widget) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

// A plain QEvent is enough, since Leave carries no position.
void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

class InformationWindow : public ::testing::Test {
protected:
    // Has to stand before form, which is built from bench.services and must be destroyed first.
    TestBench bench;
    TForm2 form{bench.services, nullptr};
};

TEST_F(InformationWindow, ShowsTheNameTheVersionOfThisBuildAndTheYear) {
    EXPECT_EQ(form.Label10->text(), "Zorvik");
    EXPECT_EQ(form.LabelVer->text(), QStringLiteral("Версия: ") + ZORVIK_BUILD_VERSION);
    EXPECT_EQ(form.LabelYear->text(), "Год: 2002");
}

TEST_F(InformationWindow, EachLinkHandsItsAddressToTheOpener) {
    form.showAndRaise();
    QTest::mouseClick(form.Label1, Qt::LeftButton);
    QTest::mouseClick(form.Label2, Qt::LeftButton);
    QTest::mouseClick(form.Label3, Qt::LeftButton);
    const QString mail = QString::fromUtf8(MailAddress);
    // The clicks went to mail, site and second site in turn, so this list also proves that one
    // click opens exactly one address.
    EXPECT_EQ(bench.opener.opened, QStringList({"mailto:" + mail, QString::fromUtf8(SiteAddress),
                                                QString::fromUtf8(SecondSiteAddress)}));
    EXPECT_EQ(form.Label1->text(), "E-mail: " + mail);
    EXPECT_EQ(form.Label2->text(), "WWW: " + QString::fromUtf8(SiteAddress));
    EXPECT_EQ(form.Label3->text(), "WWW: " + QString::fromUtf8(SecondSiteAddress));
    EXPECT_EQ(form.Label1->toolTip(), "Почта");
    EXPECT_FALSE(form.Label2->toolTip().isEmpty());
    EXPECT_FALSE(form.Label3->toolTip().isEmpty());
}

TEST_F(InformationWindow, TabReachesTheLinksAfterTheButtonAndEnterOpensThem) {
    form.showAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), form.SPCButton1);
    QTest::mouseClick(form.Label2, Qt::LeftButton); // a click leaves the keyboard where it was
    EXPECT_EQ(form.focusWidget(), form.SPCButton1);
    // The click on Label2 has opened an address itself; it is dropped so that only those opened by
    // the Return key are compared.
    bench.opener.opened.clear();
    std::vector<QWidget*> reached;
    for (int k = 0; k < 3; ++k) {
        // The focus widget is read anew for each key: Tab goes to the widget that still has the
        // focus, Return to the one Tab has just reached.
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        reached.push_back(form.focusWidget());
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(reached, (std::vector<QWidget*>{form.Label1, form.Label2, form.Label3}));
    EXPECT_EQ(bench.opener.opened,
              QStringList({mailAddress(), siteAddress(), secondSiteAddress()}));
}

TEST_F(InformationWindow, APressThatLeavesTheLinkBeforeReleaseOpensNothing) {
    form.showAndRaise();
    QTest::mousePress(form.Label2, Qt::LeftButton, {}, QPoint(2, 2));
    // The label still receives this release, but at x = -20, left of its edge, so it has to judge
    // by the position and not by the release alone.
    QTest::mouseRelease(form.Label2, Qt::LeftButton, {}, QPoint(-20, 2));
    EXPECT_TRUE(bench.opener.opened.isEmpty());
}

TEST_F(InformationWindow, MovingFromOneLinkToTheNextTurnsOnlyTheSecondBlue) {
    for (const LinkLabel* link : {form.Label1, form.Label2, form.Label3}) {
        EXPECT_EQ(textColour(link), QColor(Qt::black));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    enter(form.Label1);
    EXPECT_EQ(textColour(form.Label1), QColor(0, 0, 255));
    // Label1 is left before Label2 is entered, as when a pointer crosses over; Label1 has to
    // return to black and not stay blue.
    leave(form.Label1);
    enter(form.Label2);
    EXPECT_EQ(textColour(form.Label1), QColor(Qt::black));
    EXPECT_EQ(textColour(form.Label2), QColor(0, 0, 255));
    EXPECT_EQ(textColour(form.Label3), QColor(Qt::black));
}

TEST_F(InformationWindow, IsOneFloatingToolWindowThatCloseOnlyHides) {
    EXPECT_EQ(form.windowTitle(), "Информация");
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.height(), 135);
    // The height is exact, while the width has only a lower bound and may be larger.
    EXPECT_GE(form.width(), 313);
    EXPECT_EQ(form.SPCButton1->geometry(), QRect(176, 106, 89, 25));
    EXPECT_EQ(form.SPCButton1->text(), "ЗАКРЫТЬ");

    form.showAndRaise();
    // A repeated call on a window that is already visible must leave it visible, not toggle it.
    form.showAndRaise();
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(form.SPCButton1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // The same object is shown again after the button has closed it. The form is a member of the
    // fixture, so closing must hide it and never delete it.
    form.showAndRaise();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(InformationWindow, EscapeHidesItAsItHidesADialogWhereverTheKeyboardIs) {
    form.showAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(form.SPCButton1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    form.showAndRaise();
    // The key now goes to a link instead of the button, and the window has to hide all the same.
    QTest::keyClick(form.Label2, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(WebLinks, MenuAddressesAreBuiltFromTheConfiguredOnesUnencoded) {
    const QString mail = QString::fromUtf8(MailAddress);
    const QString server = QString::fromUtf8(ServerAddress);
    EXPECT_EQ(siteAddress(), QString::fromUtf8(SiteAddress));
    EXPECT_EQ(secondSiteAddress(), QString::fromUtf8(SecondSiteAddress));
    // The scheme is added by the function; the constant holds the bare address, as the label shows
    // it.
    EXPECT_EQ(mailAddress(), "mailto:" + mail);
    EXPECT_EQ(newsAddress(), server + "/news/news.php?news=archive");
    EXPECT_EQ(updateAddress(), server + "/games/other/zorvik/");
    // Byte for byte: literal quotes, blanks and Cyrillic letters, nothing percent-encoded.
    EXPECT_EQ(errorReportAddress().toStdString(),
              "mailto:" + std::string(MailAddress) +
                  "?subject=\"\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 \xD0\xB2 "
                  "\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB5 Zorvik\"");
}

} // namespace
} // namespace zorvik::testing
