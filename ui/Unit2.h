// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unit Unit2: the information window TForm2 ("Информация"), with the maker's mail and web links.

#include <QLabel>
#include <QWidget>

#include <functional>

namespace zorvik {

struct DialogServices;
class TSPCButton;

// A label that opens an address: underlined, blue while the mouse is over it, black otherwise.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

    // Opens the address, as a click does; Enter or Space does it when the link is reached with
    // Tab (a click never gives it the keyboard, so the mouse sees the window as before).
    void open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(const QColor& colour);

    std::function<void()> onClick_;
    bool pressed_ = false;
};

// "Информация": the product's name, version and year with the maker's mail and web links.
// Not modal; a small tool window that floats above the others and is only ever hidden.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(DialogServices& services, QWidget* parent);

    // "О программе": shows the one window, or brings it to the front when it is shown.
    void showAndRaise();

    QLabel* Image1;
    QLabel* Label10;
    QLabel* LabelVer;
    QLabel* LabelYear;
    LinkLabel* Label1;
    LinkLabel* Label2;
    LinkLabel* Label3;
    TSPCButton* SPCButton1;

private:
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void SPCButton1Click();

    DialogServices& services_;
};

} // namespace zorvik
