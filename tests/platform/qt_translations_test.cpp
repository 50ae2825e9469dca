// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in Russian; the program's own captions stay exactly as it sets them.
#include "ui/platform/qt_translations.h"

#include "tests/platform/modal_answer.h"
#include "tests/support/context_menu.h"
#include "ui/platform/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

using test::contextMenuTexts;

// Installs the translations for one test and takes them out again, so other tests of this
// binary keep Qt's English.
class QtRussian : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(installQtRussian(*qApp)); }
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(QtRussian, EditBoxContextMenuIsRussian) {
    const QStringList texts = contextMenuTexts();
    EXPECT_EQ(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                  "&Копировать", "В&ставить", "Удалить", "Выделить всё"}))
        << texts.join(" | ").toStdString();
}

TEST_F(QtRussian, ProgramsOwnButtonCaptionsStayAsSet) {
    QStringList seen;
    const auto record = [&seen](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            seen << button->text();
        }
        box.reject();
    };
    testing::answerNextMessageBox(record);
    showErrorBox(nullptr, "Disk full");
    testing::answerNextMessageBox(record);
    showMessage(nullptr, "Конец игры!");
    testing::answerNextMessageBox(record);
    askYesNo(nullptr, "Это сбросит игру. Продолжить?");
    EXPECT_EQ(seen, (QStringList{"ОК", "ОК", "Да", "Нет"}));
}

} // namespace
} // namespace zorvik
