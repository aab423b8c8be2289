#pragma once

#include "board/view/CellOutLine.h"

namespace orlivane {

class Sprite;

/// A cell of the demonstration board: only a picture, made of the template "Tutorial/Cell".
struct strCell {
    explicit strCell(Object& cell);

    /// Bare floor. The outline is the board's to draw.
    void Reset();
    /// A hidden cell has no floor, and counts as outside the board.
    void SetHidden(bool hidden);
    bool IsHidden() const;

    Object* obj;
    Sprite* backTile;
    Sprite* frontTile;
    /// A painting of two by two cells, of which this is the upper left one; the gold box likewise.
    Object* paintinig;
    Object* goldBar;
    Object* cave;
    Sprite* door;
    Object* goalMarker;
    CellOutLine outline;
};

} // namespace orlivane
