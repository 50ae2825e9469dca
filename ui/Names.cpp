// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit Names: the player-names dialog TNamesForm ("Игроки") of a game for two to four players.
#include "ui/Names.h"

#include "engine/game.h"
#include "ui/cp1251_validator.h"
#include "ui/dialog_look.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QLineEdit>

namespace zorvik {

namespace {

const QColor LabelGrey{128, 128, 128};

// Changes the text colour alone; the label's other palette colours are set back as they were.
void setLabelColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TNamesForm::TNamesForm(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("NamesForm");
    setWindowTitle("Игроки");
    applyDialogLook(this, {185, 149});

    auto* validator = new Cp1251Validator(this);
    QFont bold = font();
    bold.setBold(true);
    for (int k = 0; k < 4; ++k) {
        const QString number = QString::number(k + 1);
        auto* label = new QLabel("Имя игрока " + number + ":", this);
        label->setObjectName("Label" + number);
        label->setFont(bold);
        label->setGeometry(2, 6 + 30 * k, 86, 13);
        condenseToFit(label, 86);
        Labels[k] = label;

        auto* edit = new QLineEdit("Игрок " + number, this);
        edit->setObjectName("Edit" + number);
        edit->setGeometry(97, 2 + 30 * k, 86, 21);
        edit->setMaxLength(MaxNameLength);
        edit->setValidator(validator);
        label->setBuddy(edit); // the caption names its box for a screen reader
        Edits[k] = edit;
    }

    SPCButton1 = new TSPCButton("ОК", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->move(104, 120);
    SPCButton1->setDefault(true);
    connect(SPCButton1, &TSPCButton::clicked, this, &TNamesForm::SPCButton1Click);
}

// The first box gets the focus on the first showing only. The boxes are matched to the player
// count on every showing, as the count may have changed since the last one.
void TNamesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        Edits[0]->setFocus();
    }
    FormActivate();
}

void TNamesForm::FormActivate() {
    // Boxes 1 and 2 are always in use; 3 and 4 only when that many play.
    const int count = game_.state().PlayerCount;
    // With three players, k = 2 gives 3 > 2 and box 3 is enabled, while k = 3 gives 3 > 3 and box
    // 4 is greyed. A disabled box keeps its text.
    for (int k = 2; k < 4; ++k) {
        const bool used = count > k;
        Edits[k]->setEnabled(used);
        setLabelColour(Labels[k], used ? QColor(Qt::black) : LabelGrey);
    }
}

// Hides the dialog, then hands over the names. A caller waiting in exec() resumes only after this
// handler returns, so it finds the names already in the game.
void TNamesForm::SPCButton1Click() {
    accept();
    // Every box is copied, also those of players beyond the count.
    std::array<std::string, MaxPlayers> names;
    // An emptied box gives an empty string here; no default name is put back.
    for (int k = 0; k < 4; ++k) {
        names[k] = Edits[k]->text().toStdString();
    }
    game_.setPlayerNames(names);
}

} // namespace zorvik
