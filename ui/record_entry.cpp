// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the record entries of WWInsert and BPInsert share: the "Очки" dialog in which the player
// types a name for the best-players table.
#include "ui/record_entry.h"

#include "records/best_players.h"
#include "records/cp1251.h"
#include "ui/BPUnit.h"
#include "ui/cp1251_validator.h"
#include "ui/dialog_look.h"
#include "ui/dialog_services.h"
#include "ui/platform/cue_player.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/sound_cues.h"
#include "ui/widgets/spc_button.h"

#include <QLabel>
#include <QLineEdit>

namespace zorvik {

RecordEntryForm::RecordEntryForm(BestPlayers& table, TBPForm& bestForm, DialogServices& services,
                                 QWidget* parent)
    : QDialog(parent), table_(table), bestForm_(bestForm), services_(services) {
    setWindowTitle("Очки");
    applyDialogLook(this, {244, 87});

    Label1 = placeLabel(this, "Label1", "Введите Ваше имя:", {7, 8});

    Edit1 = new QLineEdit("Noname", this); // set once; later the box keeps what was typed
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(7, 28, 231, 21);
    Edit1->setMaxLength(MaxNameLength);
    Edit1->setValidator(new Cp1251Validator(Edit1));
    QFont bold = font();
    bold.setBold(true);
    Edit1->setFont(bold);
    QPalette navy = Edit1->palette();
    navy.setColor(QPalette::Text, Navy);
    Edit1->setPalette(navy);

    SPCButton1 = new TSPCButton("ОК", DialogOrange, this);
    SPCButton1->setObjectName("SPCButton1");
    SPCButton1->move(160, 56);
    SPCButton1->setDefault(true);
    connect(SPCButton1, &TSPCButton::clicked, this, &RecordEntryForm::SPCButton1Click);
}

int RecordEntryForm::offer(const FinishedGame& game) {
    game_ = game;
    return exec();
}

void RecordEntryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void RecordEntryForm::FormActivate() {
    if (services_.soundOn()) {
        const std::string_view file = soundFile(SoundCue::Record);
        services_.cues.play(QString::fromLatin1(file.data(), qsizetype(file.size())));
    }
}

void RecordEntryForm::reportError(const std::string& message) {
    // The message may quote a text of the settings file, which is Windows-1251.
    showErrorBox(this, QString::fromStdString(utf8FromCp1251(message)));
}

void RecordEntryForm::SPCButton1Click() {
    const QString typed = Edit1->text();
    const std::optional<std::string> name = cp1251FromUtf8(typed.toStdString());
    if (!name) {
        // The box refuses such characters, so this is only a safeguard.
        reportError("'" + typed.toStdString() + "' cannot be written in Windows-1251");
        return;
    }

    const GameResult result{.score = game_.score, .seconds = game_.seconds, .shots = game_.shots};
    const std::optional<int> rank = enter(table_, *name, result);
    if (!rank) {
        return; // the error has been shown; the dialog stays open and can still be closed
    }

    // The table comes up over this dialog, which goes once the table is dismissed.
    bestForm_.clearMarks();
    bestForm_.markRank(*rank);
    bestForm_.exec();
    accept();
}

} // namespace zorvik
