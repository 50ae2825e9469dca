// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

namespace zorvik {

// The status area as a screen reader finds it: one status bar that holds the status texts and
// the pairs bar, in reading order, and the game's spoken messages. It lies under those
// controls, which stay where they are, and paints nothing, so nothing on the screen changes
// and nothing is repainted for it.
class StatusBar final : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent);

    // The controls it holds for a screen reader, in the order they are read.
    void hold(std::initializer_list<QWidget*> members);
    QList<QWidget*> members() const;
    bool holds(const QWidget* widget) const;

private:
    QList<QPointer<QWidget>> members_;
};

} // namespace zorvik
