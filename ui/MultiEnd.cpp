// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit MultiEnd: the results dialog TMultiEndForm ("Результаты"), the players ranked by the
// pairs they found.
#include "ui/MultiEnd.h"

#include "engine/results_ranking.h"
#include "ui/accessibility/dialog_accessible.h"
#include "ui/dialog_look.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QListWidget>

namespace zorvik {

namespace {

// Four rows of 13 take 52 of a list's 61 pixels, so four players fit without vertical scrolling.
constexpr int RowHeight = 13;

QListWidget* makeList(QWidget* parent, const QString& name, QRect geometry) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Holds because appendRow gives each item the same size hint; a row of another height would
    // break it.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// A row shows one column; a screen reader hears the whole row, name and pairs, in either list.
void appendRow(QListWidget* list, const QString& text, const QString& wholeRow) {
    auto* item = new QListWidgetItem(text);
    item->setSizeHint(QSize(0, RowHeight));
    item->setData(Qt::AccessibleTextRole, wholeRow);
    // The list takes ownership of the item, so clear() in fillLists deletes it.
    list->addItem(item);
}

} // namespace

TMultiEndForm::TMultiEndForm(QWidget* parent) : QDialog(parent) {
    setObjectName("MultiEndForm");
    setWindowTitle("Результаты");
    applyDialogLook(this, {189, 128});

    Label1 = new QLabel("Конец игры! Результаты:", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(10, 7, 128, 13);
    // Replaces the 128 by 13 size just set with the text's own; only the position 10, 7 stays.
    Label1->adjustSize();

    NameList = makeList(this, "NameList", {10, 24, 124, 61});
    // Same top and height as NameList, which ends at 10 + 124 = 134, so the two read as one table.
    ScoreList = makeList(this, "ScoreList", {135, 24, 46, 61});

    SPCButton1 = new TSPCButton("ОК", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->move(104, 96);
    SPCButton1->setDefault(true);
    connect(SPCButton1, &TSPCButton::clicked, this, &TMultiEndForm::SPCButton1Click);
}

void TMultiEndForm::clearResults() {
    ranking_.clear();
    fillLists();
}

void TMultiEndForm::InsertResult(const QString& name, int pairs) {
    // The new player may land between others, so both lists are refilled rather than appended to.
    insertResult(ranking_, PlayerResult{name.toStdString(), pairs});
    fillLists();
}

void TMultiEndForm::showRanking(const std::vector<PlayerResult>& players) {
    // Replaces any earlier ranking, so clearResults need not be called first.
    ranking_ = rankResults(players);
    fillLists();
}

// Rebuilds both lists from ranking_ in one pass, which keeps row k of each on the same player;
// change ranking_ first, then call this.
void TMultiEndForm::fillLists() {
    NameList->clear();
    ScoreList->clear();
    for (const PlayerResult& player : ranking_) {
        const QString name = QString::fromStdString(player.name);
        const QString row = resultRow(name, player.pairs);
        appendRow(NameList, name, row);
        appendRow(ScoreList, QString::number(player.pairs), row);
    }
}

void TMultiEndForm::SPCButton1Click() {
    // Closes the dialog but leaves ranking_ and the rows as they are until the next call that
    // changes them.
    accept();
}

} // namespace zorvik
