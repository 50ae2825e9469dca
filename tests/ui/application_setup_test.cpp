// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's entry sets on Qt's application object before its first window.
#include "ui/application_setup.h"

#include "tests/support/context_menu.h"

#include <QApplication>
#include <QThreadPool>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zorvik::test {
namespace {

TEST(ApplicationSetup, GivesTheEditBoxesContextMenuInRussian) {
    const int pooled = QThreadPool::globalInstance()->maxThreadCount();
    setUpApplication(*qApp);
    const QStringList texts = contextMenuTexts();
    EXPECT_EQ(QApplication::applicationName(), "Zorvik");
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
    // The other tests of this binary keep Qt's English texts and its pool.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QThreadPool::globalInstance()->setMaxThreadCount(pooled);
    EXPECT_TRUE(texts.contains("&Копировать") && texts.contains("В&ставить") &&
                texts.contains("Выделить всё"))
        << texts.join(" | ").toStdString();
}

} // namespace
} // namespace zorvik::test
