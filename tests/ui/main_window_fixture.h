// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/game.h"
#include "tests/support/recording_fakes.h"
#include "tests/support/scripted_surroundings.h"
#include "tests/support/unexpected_windows.h"
#include "ui/Main.h"
#include "ui/board_view.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zorvik::test {

// Closes every modal window that opens while it lives, after noting its class and title, and
// hands it to `answer` first when one is set.
class ModalAnswerer {
public:
    ModalAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) {
                return;
            }
            last_ = modal;
            seen.append(QString(modal->metaObject()->className()) + ": " + modal->windowTitle());
            if (answer) {
                answer(modal);
            }
            modal->close();
        });
        timer_.start();
    }
    QStringList seen;
    std::function<void(QWidget*)> answer;

private:
    testing::ExpectedModal expected_; // any modal window, while it lives
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// The real main window on a settings file of its own in a temporary configuration folder,
// with the same deal every time and a clock that ticks when the test says.
class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir config;
    RecordingCues cues;
    RecordingOpener opener;
    FixedDeal random;
    ManualClock clock;
    std::unique_ptr<TMainForm> form;

    QString iniPath() const { return config.filePath("Zorvik.ini"); }

    void writeIni(const QByteArray& bytes) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readIni() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void start() {
        form = std::make_unique<TMainForm>(
            MainServices{cues, opener, std::filesystem::path(iniPath().toStdString()), &random,
                         &clock});
        form->createCompanionWindows();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    const GameState& state() const { return form->game().state(); }
    BoardView* board() const { return form->board(); }

    QPoint centreOf(int cell) const {
        return {cell / Rows * CellPixels + CellPixels / 2,
                cell % Rows * CellPixels + CellPixels / 2};
    }
    void click(int cell, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(board(), button, {}, centreOf(cell));
    }
    void rightClick() { click(0, Qt::RightButton); }

    QAction* action(const char* name) const { return form->findChild<QAction*>(name); }
    template <class T = QWidget> T* control(const char* name) const {
        return form->findChild<T*>(name);
    }
    QString labelText(const char* name) const;

    // The pairs still on the board, read from the game, first cells first.
    std::vector<std::pair<int, int>> pairs() const {
        std::vector<std::pair<int, int>> result;
        for (int a = 0; a < CellCount; ++a) {
            for (int b = a + 1; b < CellCount; ++b) {
                if (state().CardPresent[a] && state().CardPresent[b] &&
                    state().CardFace[a] == state().CardFace[b]) {
                    result.emplace_back(a, b);
                }
            }
        }
        return result;
    }
};

} // namespace zorvik::test
