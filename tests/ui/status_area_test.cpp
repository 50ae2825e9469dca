// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bevels of the status area and of the multi-player panel, read from their pixels.
#include "main_window_fixture.h"

namespace zorvik::test {
namespace {

struct Pixel {
    QPoint at; // in the client area
    QColor colour;
};

void expectPixels(QWidget* client, const std::vector<Pixel>& pixels) {
    const QImage shown = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const Pixel& p : pixels) {
        EXPECT_EQ(QColor(shown.pixel(p.at)).name().toStdString(), p.colour.name().toStdString())
            << "at " << p.at.x() << "," << p.at.y();
    }
}

TEST_F(MainWindowTest, DividerIsALoweredLineAtX190) {
    start();
    const QColor dark = form->palette().color(QPalette::Dark);
    const QColor light = form->palette().color(QPalette::Light);
    const QColor silver(192, 192, 192);
    std::vector<Pixel> pixels;
    for (const int y : {288, 300, 308, 326}) {
        pixels.push_back({{189, y}, silver});
        pixels.push_back({{190, y}, dark});
        pixels.push_back({{191, y}, light});
        pixels.push_back({{192, y}, silver});
        pixels.push_back({{193, y}, silver});
    }
    expectPixels(form->centralWidget(), pixels);
}

// The lowered line under the menu bar spans the window: a dark row over a light one, from the
// left edge to the last column.
TEST_F(MainWindowTest, LineUnderTheMenuBarSpansTheWholeWidth) {
    start();
    const QColor dark = form->palette().color(QPalette::Dark);
    const QColor light = form->palette().color(QPalette::Light);
    std::vector<Pixel> pixels;
    for (const int x : {0, 1, 275, 549, 550}) {
        pixels.push_back({{x, 0}, dark});
        pixels.push_back({{x, 1}, light});
        pixels.push_back({{x, 2}, QColor(192, 192, 192)});
    }
    expectPixels(form->centralWidget(), pixels);
}

TEST_F(MainWindowTest, MultiPanelHasARaisedOuterAndALoweredInnerBevel) {
    start();
    QWidget* panel = control("MultiPanel");
    panel->show();
    const QColor dark = panel->palette().color(QPalette::Dark);
    const QColor light = panel->palette().color(QPalette::Light);
    const QColor face = panel->palette().color(QPalette::Window);
    // The panel covers x 5..545, y 285..330; its edges are probed away from its bars and labels.
    expectPixels(form->centralWidget(), {
                                            {{270, 285}, light}, // outer top
                                            {{5, 300}, light},   // outer left
                                            {{270, 330}, dark},  // outer bottom
                                            {{545, 300}, dark},  // outer right
                                            {{270, 286}, dark},  // inner top
                                            {{6, 300}, dark},    // inner left
                                            {{270, 329}, light}, // inner bottom
                                            {{544, 300}, light}, // inner right
                                            {{270, 287}, face},
                                            {{7, 300}, face},
                                        });
}

} // namespace
} // namespace zorvik::test
