#include "ui/platform/message_boxes.h"

#include "ui/platform/window_hints.h"

#include <QMessageBox>
#include <QPushButton>

namespace zorvik {
namespace {

const QString caption = QStringLiteral("Zorvik");
// Cyrillic letters, as on every button of the program; set here so no translation is needed.
const QString okText = QStringLiteral("ОК");

void showWithOk(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    applyFixedDialogHints(&box);
    QPushButton* ok = box.addButton(okText, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void showErrorBox(QWidget* parent, const QString& message) {
    // A message that already ends with its full stop does not get a second one.
    const QString text = message.endsWith(u'.') ? message : message + u'.';
    showWithOk(parent, QMessageBox::Critical, text);
}

void showMessage(QWidget* parent, const QString& text) {
    showWithOk(parent, QMessageBox::NoIcon, text);
}

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
    applyFixedDialogHints(&box);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace zorvik
