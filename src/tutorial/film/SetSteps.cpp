/*
 * Builds the steps that dress the board with block looks, tiles, markers, gold boxes, paintings,
 * caves and a hole. ForEach turns one change to a cell into a step over many, while blocks are
 * reached through BlockOn or their lists. The steps set what they name and clear nothing else, so
 * a layout counts on a bare board.
 */
#include "tutorial/film/Steps.h"

#include "board/view/CaveDoor.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "tutorial/demo/DemoBoard.h"

#include <numeric>
#include <sstream>

namespace orlivane::film {

namespace {

/// The hole is as wide as there are arrows.
constexpr int kFirstHiddenCell = 11;

Step ForEach(const Cells& cells, const std::function<void(strCell&)>& change) {
    return [=](DemoBoard& board) {
        for (const int cell : cells)
            change(board.mListCell[cell]);
    };
}

void SetHidden(DemoBoard& board, int cell, bool hidden) {
    board.mListCell[cell].SetHidden(hidden);
    // Arrow i stands for cell 11 + i, so cell 12 switches arrow 1. A cell outside the hole would
    // index outside the list.
    board.mListExtend[cell - kFirstHiddenCell]->SetActive(hidden);
    board.DrawOutline();
}

} // namespace

Cells EveryCell() {
    Cells cells(DemoBoard::kSide * DemoBoard::kSide);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

Step Restart() {
    return [](DemoBoard& board) { board.bProgressTutorial = true; };
}

Step Blocks(std::array<std::string_view, 5> rows) {
    return [=](DemoBoard& board) {
        std::stringstream names;
        for (const std::string_view row : rows)
            names << row << ' ';
        // Names are dealt out in cell order, so block n gets the nth name, counted from 0. The
        // space added after each row keeps its last name apart from the next row's first. Where a
        // "." stands, or the names run out, the block keeps the look it had.
        for (strBlock& block : board.mListBlock)
            if (std::string name; names >> name && name != ".")
                block.SetLook(name);
    };
}

Step Entering(const std::vector<Newcomer>& blocks) {
    return [=](DemoBoard& board) {
        for (const auto& [block, look] : blocks)
            board.mListNewBlock[block].SetLook(look);
    };
}

Step Finger(int cell) {
    return [=](DemoBoard& board) { board.BlockOn(cell).ShowFinger(DemoBoard::IsOnBottomRow(cell)); };
}

Step Become(const Cells& cells, std::string_view look) {
    return [=](DemoBoard& board) {
        for (const int cell : cells)
            board.BlockOn(cell).SetLook(look);
    };
}

Step BackTiles(const Cells& cells, std::string_view sprite) {
    return ForEach(cells, [=](strCell& cell) { cell.backTile->SetName(sprite); });
}

Step FrontTiles(const Cells& cells, std::string_view sprite) {
    return ForEach(cells, [=](strCell& cell) { cell.frontTile->SetName(sprite); });
}

Step GoalMarkers(const Cells& cells) {
    return ForEach(cells, [](strCell& cell) { cell.goalMarker->SetActive(true); });
}

Step GoldBox(int cell) {
    return [=](DemoBoard& board) {
        board.mListCell[cell].goldBar->SetActive(true);
        board.mListCell[cell].frontTile->SetName("GoldBar_Box_UL");
        // Cells count row by row, so + 1 is to the right and + kSide below: with five to a side, a
        // box at 6 covers 6, 7, 11 and 12. It must not start in the last row or column.
        board.mListCell[cell + 1].frontTile->SetName("GoldBar_Box_UR");
        board.mListCell[cell + DemoBoard::kSide].frontTile->SetName("GoldBar_Box_DL");
        board.mListCell[cell + DemoBoard::kSide + 1].frontTile->SetName("GoldBar_Box");
    };
}

Step Painting(int cell) {
    return [=](DemoBoard& board) { board.mListCell[cell].paintinig->SetActive(true); };
}

Step Caves(const Cells& cells, TileType state) {
    return ForEach(cells, [=](strCell& cell) {
        cell.cave->SetActive(true);
        cell.backTile->SetName("Cave_BG");
        PlaceDoor(*cell.door, state == TileType::Cave_Open);
    });
}

Step HiddenCells() {
    return [](DemoBoard& board) {
        for (int i = 0; i < std::ssize(board.mListExtend); ++i)
            SetHidden(board, kFirstHiddenCell + i, true);
    };
}

Step OpenHiddenCell(int cell) {
    return [=](DemoBoard& board) { SetHidden(board, cell, false); };
}

} // namespace orlivane::film
