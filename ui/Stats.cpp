// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit Stats: the statistics window TStatForm ("Статистика"), the averages of the finished
// single-player games.
#include "ui/Stats.h"

#include "records/stat_totals.h"
#include "ui/dialog_look.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QLineEdit>

namespace zorvik {

namespace {

// One index k ties a row together: Captions[k], RowTop[k], Labels[k] and Edits[k]. FormActivate
// fills the boxes by the same index, so a row moved here must move there too.
constexpr std::array<const char*, 4> Captions{"Сыграно игр", "Время игры", "Выстрелов за игру",
                                              "Очки за игру"};
// Row 1 stands apart from rows 2 to 4 behind a line.
constexpr std::array<int, 4> RowTop{8, 43, 67, 91};
// The boxes end at x = 112 + 65 = 177, where the two etched lines end as well (10 + 167).
constexpr int BoxLeft = 112;
constexpr QSize BoxSize{65, 21};

} // namespace

TStatForm::TStatForm(StatTotals& totals, QWidget* parent) : QDialog(parent), totals_(totals) {
    setObjectName("StatForm");
    setWindowTitle("Статистика");
    applyDialogLook(this, {188, 151});

    QFont bold = font();
    bold.setBold(true);
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        auto* box = new QLineEdit(this);
        box->setObjectName("Edit" + number);
        box->setGeometry(BoxLeft, RowTop[k], BoxSize.width(), BoxSize.height());
        box->setFont(bold);
        box->setEnabled(false); // shown only: neither editable nor focusable
        Edits[k] = box;

        Labels[k] = placeLabel(this, "Label" + number, Captions[k], {10, RowTop[k] + 4});
        Labels[k]->setBuddy(box); // the caption names its box for a screen reader
        condenseToFit(Labels[k], BoxLeft - 10 - 3);
        Labels[k]->adjustSize();
    }

    auto* line1 = new EtchedLine(Qt::Horizontal, this);
    line1->setObjectName("Bevel1");
    line1->setGeometry(10, 35, 167, 2);
    auto* line2 = new EtchedLine(Qt::Horizontal, this);
    line2->setObjectName("Bevel2");
    line2->setGeometry(10, 118, 167, 2);

    SPCButton1 = new TSPCButton("Сброс", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->move(10, 123);
    connect(SPCButton1, &TSPCButton::clicked, this, &TStatForm::SPCButton1Click);

    SPCButton2 = new TSPCButton("ОК", DialogOrange, this);
    SPCButton2->setObjectName("SPCButton2");
    SPCButton2->move(102, 123);
    SPCButton2->setDefault(true);
    connect(SPCButton2, &TSPCButton::clicked, this, &TStatForm::SPCButton2Click);
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs on showing and after a reset. Totals that change in between while the window is open do not
// reach the boxes by themselves.
void TStatForm::FormActivate() {
    Edits[0]->setText(QString::number(totals_.StGames));
    // The averages divide only when there is a game; StatTotals gives "0" otherwise.
    Edits[1]->setText(QString::number(totals_.averageSeconds()));
    Edits[2]->setText(QString::number(totals_.averageShots()));
    Edits[3]->setText(QString::number(totals_.averageScore()));
}

void TStatForm::SPCButton1Click() {
    totals_.reset();
    FormActivate();
    emit totalsReset();
}

void TStatForm::SPCButton2Click() {
    accept();
}

} // namespace zorvik
