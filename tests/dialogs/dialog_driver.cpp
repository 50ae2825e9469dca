#include "dialog_driver.h"

#include <QKeyEvent>

#include <map>
#include <vector>

namespace zorvik::testing {

void playSinglePlayerGame(Game& game, int seconds) {
    game.New1Click();
    for (int s = 0; s < seconds; ++s) {
        game.Timer1Timer();
    }
    std::map<int, std::vector<CellPos>> cellsByFace;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            cellsByFace[game.state().CardFace[cellIndex(c, r)]].push_back({c, r});
        }
    }
    int pairs = 0;
    for (const auto& [face, cells] : cellsByFace) {
        game.DrawGrid1MouseUp(MouseButton::Left, cells.at(0));
        game.DrawGrid1MouseUp(MouseButton::Left, cells.at(1));
        if (++pairs < PairCount) {
            game.DrawGrid1MouseUp(MouseButton::Right, std::nullopt);
        }
    }
}

void typeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace zorvik::testing
