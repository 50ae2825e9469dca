// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProgressBar>

namespace zorvik {

// A pairs bar (ProgBar and the players' bars): a QProgressBar that is repainted for every new
// value. QProgressBar itself skips the repaint while the change is narrower than the style's
// chunk (16 pixels in Fusion), so a step of one pair (4 of 100) showed only every other time.
class PairProgressBar final : public QProgressBar {
    Q_OBJECT
public:
    explicit PairProgressBar(QWidget* parent = nullptr);
};

} // namespace zorvik
