// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/pair_progress_bar.h"

namespace zorvik {

PairProgressBar::PairProgressBar(QWidget* parent) : QProgressBar(parent) {
    // The fill is drawn in proportion already; it only has to be drawn each time.
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

} // namespace zorvik
