#pragma once

#include "board/view/CellOutLine.h"
#include "core/kinds/TileType.h"
#include "engine/base/Handle.h"

#include <string_view>

namespace orlivane {

class CellData;
class Sprite;
class Tween;

/// How a conveyor's rail sprite is laid so that its arrow points the way the load goes: the straight rail
/// unturned runs up, and the corner takes the load in at the bottom and out on the right. A corner that bends
/// the other way is mirrored left to right before it is turned. Other tiles lie unturned.
struct RailFacing {
    float turn = 0; ///< degrees, anticlockwise
    bool mirrored = false;
};
RailFacing RailFacingOf(TileType back);

/// The picture of a cell, made of the template "Prefabs/UI/Cell". Draw works it out from the cell's state
/// alone; the rest are passing motions. Nothing here changes a game.
class CellView {
public:
    void Bind(Object& cell);
    void Draw(const CellData& cell);

    CellOutLine& OutLine() { return mOutLine; }
    /// The arrow towards a map extension on that side.
    void ShowExtendMarker(Direction side, bool shown);
    /// Lights the artifact goal's marker for a moment.
    void SetGoalSpotSprite();
    /// Shows another front sprite for a while, whatever is drawn meanwhile: an open bag, a firing shooter.
    void FlashFront(std::string_view sprite, float seconds);
    /// Plays the door's opening or closing. Call it after the cave is drawn in its new state.
    void SwingCaveDoor(bool open);
    /// The object that shows a front tile of that kind: the prison, the cave or the front sprite.
    Object& FrontPicture(TileType front) const;
    /// Puts those three back after a conveyor has moved one of them.
    void ResetConveyerUpdate();

    // Where the pieces of a group are, in world space, when this is its parent cell

    Vec2 GoldBarPosition(const CellData& cell, int bar) const;
    Vec2 CrayonPosition(int crayon) const;
    Vec2 LampPosition(int lamp) const;
    Vec2 EyePosition() const;
    Vec2 PaintingPosition(TileType painting) const;
    /// The middle of a box of two by two cells.
    Vec2 BoxCentre() const { return PaintingPosition(TileType::Painting_2x2); }

private:
    void DrawBack(const CellData& cell);
    void DrawFront(const CellData& cell);
    void DrawGoldBars(const CellData& cell);
    void DrawCrayons(const CellData& cell);
    void DrawComboLight(const CellData& cell);
    void DrawPainting(const CellData& cell);
    Object& GoldBars(const CellData& cell) const;

    Object* mObject = nullptr;
    Object* mMissionObj = nullptr;
    Sprite* mImgBack = nullptr;
    Sprite* mImgBackTile = nullptr;
    Sprite* mImgFrontTile = nullptr;
    Object* mGoal_Down = nullptr;
    Object* mTorchFlame = nullptr;
    Object* PrisonObj = nullptr;
    Object* m_imgCaveObj = nullptr;
    CellOutLine mOutLine;
    /// What was drawn last.
    TileType mFront = TileType::None;
    Handle<Tween> mFlash;
};

} // namespace orlivane
