#include "dialog_driver.h"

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

} // namespace zorvik::testing
