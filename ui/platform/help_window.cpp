// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/help_window.h"

#include "ui/platform/data_files.h"
#include "ui/platform/program_font.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zorvik {
namespace {

const QString helpFileName = QStringLiteral("help.hlp");

QString missingHelpText() {
    return QStringLiteral("<p>Файл помощи «help.hlp» не найден.</p>"
                          "<p>Положите его рядом с программой или в папку, из которой "
                          "она запускается.</p>");
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this)) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Zorvik — Помощь"));
    resize(520, 480);
    browser_->setFont(programFont(13));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showContents() {
    // Read each time, so an edited file shows without restarting the program.
    QString html;
    QFile file(findDataFile(helpFileName));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        html = QString::fromUtf8(file.readAll());
    }
    browser_->setHtml(html.isEmpty() ? missingHelpText() : html);
    browser_->verticalScrollBar()->setValue(0);
    browser_->horizontalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

} // namespace zorvik
