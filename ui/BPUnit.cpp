// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit BPUnit: the best-players table TBPForm ("Лучшие игроки"), the five best single-player
// games.
#include "ui/BPUnit.h"

#include "records/best_players.h"
#include "records/cp1251.h"
#include "ui/dialog_look.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>

namespace zorvik {

namespace {

// Inside Panel1. The first four rows lie where the design puts them; each further row follows
// at the spacing of the fourth.
constexpr int rowTop(int k) {
    constexpr std::array<int, 4> designed{47, 71, 96, 120};
    return k < 4 ? designed[size_t(k)] : designed[3] + 24 * (k - 3);
}
constexpr int RowHeight = 13;
constexpr int HeaderTop = 10;
constexpr int PanelHeight = rowTop(BestRanks - 1) + RowHeight + 9;
constexpr int ButtonTop = 8 + PanelHeight + 8;

// Left edge and right edge of each column's texts.
constexpr int RankLeft = 13;
constexpr int NameLeft = 43;
constexpr int NameRight = 160; // a longer name is cut here, before the shots
// Starts 10 pixels inside the name column. The shots are right-aligned, so only a text that nearly
// fills the 61-pixel cell reaches the overlap.
constexpr int ShotsLeft = 150;
constexpr int ShotsRight = 211;
constexpr int SecondsLeft = 212;
constexpr int SecondsRight = 257;
constexpr int ScoreLeft = 262;
constexpr int ScoreRight = 317;

const QColor MarkRed{255, 0, 0};

QLabel* cell(QWidget* panel, const QString& name, int left, int right, int top,
             Qt::Alignment alignment) {
    auto* label = new QLabel(panel);
    label->setObjectName(name);
    // The columns are given as edges but Qt wants a width, so the name cell is 160 - 43 = 117
    // wide.
    label->setGeometry(left, top, right - left, RowHeight);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The table keeps its texts as CP1251 bytes. They must pass through UTF-8 before Qt reads them, or
// Cyrillic names would come out garbled.
QString shown(const std::string& stored) {
    return QString::fromStdString(utf8FromCp1251(stored));
}

} // namespace

TBPForm::TBPForm(BestPlayers& table, std::string& wowText, QWidget* parent)
    : QDialog(parent), table_(table), wowText_(wowText) {
    setObjectName("BPForm");
    setWindowTitle("Лучшие игроки");
    applyDialogLook(this, {341, ButtonTop + TSPCButton::DefaultHeight + 7});

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(5, 8, 331, PanelHeight);

    QFont bold = font();
    bold.setBold(true);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, Navy);
    // Each header ends a few pixels before the next one begins.
    const std::array<std::pair<const char*, int>, 4> headers{
        {{"Игрок", 43}, {"Попадания", 164}, {"Время", 230}, {"Очки", 284}}};
    for (std::size_t h = 0; h < headers.size(); ++h) {
        const auto& [caption, left] = headers[h];
        const int end = h + 1 < headers.size() ? headers[h + 1].second - 3 : 326;
        QLabel* header = placeLabel(Panel1, QString(), caption, {left, HeaderTop}, true);
        header->setPalette(navy);
        condenseToFit(header, end - left);
        header->adjustSize();
    }

    auto* underHeaders = new EtchedLine(Qt::Horizontal, Panel1);
    underHeaders->setObjectName("Bevel1");
    underHeaders->setGeometry(10, 30, 316, 2);
    auto* beforeScore = new EtchedLine(Qt::Vertical, Panel1);
    beforeScore->setObjectName("Bevel2");
    beforeScore->setGeometry(275, 8, 2, PanelHeight - 16);

    for (int k = 0; k < BestRanks; ++k) {
        const QString number = QString::number(k + 1);
        const int top = rowTop(k);
        Ranks[k] = cell(Panel1, "o" + number, RankLeft, NameLeft - 4, top, Qt::AlignLeft);
        Ranks[k]->setText(number + ")");
        Ranks[k]->setFont(bold);
        Names[k] = cell(Panel1, "Name" + number, NameLeft, NameRight, top, Qt::AlignLeft);
        Shots[k] = cell(Panel1, "Shots" + number, ShotsLeft, ShotsRight, top, Qt::AlignRight);
        Seconds[k] =
            cell(Panel1, "Seconds" + number, SecondsLeft, SecondsRight, top, Qt::AlignRight);
        Scores[k] = cell(Panel1, "Score" + number, ScoreLeft, ScoreRight, top, Qt::AlignRight);
    }
    clearMarks();

    SPCButton1 = new TSPCButton("Сбросить", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->move(5, ButtonTop);
    connect(SPCButton1, &TSPCButton::clicked, this, &TBPForm::SPCButton1Click);

    SPCButton2 = new TSPCButton("ОК", DialogOrange, this);
    SPCButton2->setObjectName("SPCButton2");
    SPCButton2->move(341 - 5 - TSPCButton::DefaultWidth, ButtonTop);
    SPCButton2->setDefault(true);
    connect(SPCButton2, &TSPCButton::clicked, this, &TBPForm::SPCButton2Click);
}

// The rank counts from 1. One outside 1 to 5 makes at() throw, so callers must stay within that
// range.
void TBPForm::setRankColour(int rank, const QColor& colour) {
    QLabel* label = Ranks.at(rank - 1);
    // Changing a copy of the label's own palette leaves its other colours as they are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void TBPForm::clearMarks() {
    // Black on the fixed orange, as a light desktop shows it, whatever the desktop's colours.
    for (int rank = 1; rank <= BestRanks; ++rank) {
        setRankColour(rank, Qt::black);
    }
}

void TBPForm::markRank(int rank) {
    if (rank >= 1 && rank <= BestRanks) {
        setRankColour(rank, MarkRed);
    }
}

// Rows are read again on every show, so changes made to the table while the dialog was hidden
// appear.
void TBPForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TBPForm::FormActivate() {
    // Shown exactly as stored; the numbers are texts and are not checked here.
    for (int k = 0; k < BestRanks; ++k) {
        const BestEntry& row = table_.rows[k];
        Names[k]->setText(shown(row.TopName));
        Shots[k]->setText(shown(row.TopShots));
        Seconds[k]->setText(shown(row.TopSeconds));
        Scores[k]->setText(shown(row.TopScore));
    }
}

void TBPForm::SPCButton1Click() {
    resetBestPlayers(table_, wowText_);
    clearMarks();
    FormActivate();
    emit tableReset();
}

// Only closes the dialog; a reset has already reached the table, so there is nothing to apply
// here.
void TBPForm::SPCButton2Click() {
    accept();
}

} // namespace zorvik
