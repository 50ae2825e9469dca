// What the program's entry sets on Qt's application object before its first window.
#include "ui/application_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QThreadPool>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace zorvik::test {
namespace {

TEST(ApplicationSetup, GivesTheEditBoxesContextMenuInRussian) {
    const int pooled = QThreadPool::globalInstance()->maxThreadCount();
    setUpApplication(*qApp);
    QLineEdit edit("Noname");
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section('\t', 0, 0);
        }
    }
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
