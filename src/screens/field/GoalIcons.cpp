/*
 * Builds one entry for each goal of the stage and lets the caller complete it.
 */
#include "screens/field/GoalIcons.h"

#include "board/Board.h"
#include "engine/scene/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

void ListGoals(Object& grid, std::string_view templatePath,
               const std::function<void(Object&, int slot)>& finish) {
    const Board& board = Board::Instance();
    grid.DestroyChildren();
    for (int slot = 0; slot < Goals::GetMissionTypeCnt(); ++slot) {
        // An empty slot gets no entry, so places in the grid and slots can differ: with goals in
        // slots 0 and 2, the second entry is finished with slot 2.
        if (board.GetMissionType(slot) == MissionType::None)
            continue;
        Object& entry = grid.GetWorld().Instantiate(templatePath, &grid);
        entry.Get<Sprite>("GoalIcon").SetName(board.GetGoalIconName(slot));
        finish(entry, slot);
    }
    grid.Get<Grid>().Reposition();
}

} // namespace orlivane
