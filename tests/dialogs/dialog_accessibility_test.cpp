// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the companion windows: names, relations and states of their
// captions and boxes, the descriptions read as they open, the results' rows, and the text of a
// name box as a reader reads it.
#include "dialog_driver.h"
#include "records/stat_totals.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/Stats.h"
#include "ui/accessibility/board_accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zorvik::testing {
namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The objects related to `object` by `relation`, each as the object it stands for.
QList<QObject*> related(QObject* object, QAccessible::Relation relation) {
    QList<QObject*> found;
    for (const auto& [other, kind] : accessible(object)->relations(relation)) {
        if (kind == relation) {
            found << other->object();
        }
    }
    return found;
}

class DialogAccessibility : public ::testing::Test {
protected:
    DialogAccessibility() { installAccessibleInterfaces(); }
    TestBench bench;
};

TEST_F(DialogAccessibility, StatisticsCaptionsAreNamedAndLabelTheirBoxes) {
    StatTotals totals{3, 82, 300, 3};
    TStatForm form(totals, nullptr);
    form.show();
    for (std::size_t k = 0; k < form.Labels.size(); ++k) {
        QLabel* caption = form.Labels[k];
        QLineEdit* box = form.Edits[k];
        EXPECT_EQ(accessible(caption)->text(QAccessible::Name), caption->text()) << k;
        EXPECT_EQ(accessible(box)->text(QAccessible::Name), caption->text()) << k;
        EXPECT_EQ(accessible(box)->text(QAccessible::Value), box->text()) << k;
        // The caption is the label of the box: the box is labelled by the caption.
        EXPECT_EQ(related(caption, QAccessible::Labelled), QList<QObject*>{box}) << k;
        EXPECT_EQ(related(box, QAccessible::Label), QList<QObject*>{caption}) << k;
        EXPECT_TRUE(related(caption, QAccessible::Label).isEmpty()) << k;
    }
    EXPECT_EQ(accessible(&form)->text(QAccessible::Description),
              "Сыграно игр: 3. Время игры: 100. Выстрелов за игру: 27. Очки за игру: 1");
}

struct NamesCase {
    int players;
    const char* description;
};

class NamesAccessibility : public DialogAccessibility,
                           public ::testing::WithParamInterface<NamesCase> {};

TEST_P(NamesAccessibility, BoxesAreNamedByTheirCaptionsAndTheUnusedOnesUnavailable) {
    bench.game.One1Click(GetParam().players);
    TNamesForm form(bench.game, nullptr);
    QString description;
    whenModal<TNamesForm>([&](TNamesForm& dialog) {
        description = accessible(&dialog)->text(QAccessible::Description);
        dialog.reject();
    });
    form.exec();
    EXPECT_EQ(description, GetParam().description);
    for (int k = 0; k < 4; ++k) {
        const bool used = k < GetParam().players;
        EXPECT_EQ(accessible(form.Edits[k])->text(QAccessible::Name),
                  "Имя игрока " + QString::number(k + 1) + ":");
        EXPECT_EQ(accessible(form.Edits[k])->state().disabled, !used) << k;
        EXPECT_EQ(accessible(form.Labels[k])->state().disabled, !used) << k;
        EXPECT_EQ(related(form.Labels[k], QAccessible::Labelled), QList<QObject*>{form.Edits[k]});
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayerCounts, NamesAccessibility,
    ::testing::Values(NamesCase{2, "Имя игрока 3: недоступно. Имя игрока 4: недоступно"},
                      NamesCase{3, "Имя игрока 4: недоступно"}, NamesCase{4, ""}),
    [](const auto& info) { return std::to_string(info.param.players) + "Players"; });

TEST_F(DialogAccessibility, ResultsAreReadRankByRankWithNameAndPairsInEitherList) {
    TMultiEndForm form(nullptr);
    form.InsertResult("Ирина", 10);
    form.InsertResult("Пётр", 13);
    form.InsertResult("Игрок 3", 2);
    form.show();
    EXPECT_EQ(accessible(&form)->text(QAccessible::Description),
              "1) Пётр, пары: 13. 2) Ирина, пары: 10. 3) Игрок 3, пары: 2");
    const QStringList rows{"Пётр, пары: 13", "Ирина, пары: 10", "Игрок 3, пары: 2"};
    for (QListWidget* list : {form.NameList, form.ScoreList}) {
        QAccessibleInterface* model = accessible(list);
        ASSERT_EQ(model->childCount(), 3) << list->objectName().toStdString();
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(model->child(row)->text(QAccessible::Name), rows[row]);
        }
    }
    // What a sighted player sees stays apart: names in one list, pairs in the other.
    EXPECT_EQ(form.NameList->item(0)->text(), "Пётр");
    EXPECT_EQ(form.ScoreList->item(0)->text(), "13");
}

TEST_F(DialogAccessibility, ANameBoxIsOneRunOfTextSoItsLastLetterIsRead) {
    QLineEdit box("Noname");
    box.show();
    box.selectAll();
    QAccessibleTextInterface* text = accessible(&box)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "Noname");
    for (int offset = 0; offset < 6; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 6) << offset;
    }
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(QPair(start, end), QPair(0, 6));
    EXPECT_EQ(text->cursorPosition(), 6);
    EXPECT_TRUE(accessible(&box)->state().editable);

    // Editing through the reader goes through the box's own limits.
    box.setMaxLength(8);
    accessible(&box)->editableTextInterface()->insertText(6, "123");
    EXPECT_EQ(box.text(), "Noname12");
}

} // namespace
} // namespace zorvik::testing
