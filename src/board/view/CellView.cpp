/*
 * Turns the state of a cell into pictures: back tile, front tile, and the larger obstacles kept
 * under MissionObj. Bind comes first, and Draw then picks the parts that the cell needs. mFront
 * keeps the front tile last drawn; it tells Draw when a combo light has gone, and a flash which
 * sprite to return to. The position methods look up the same child objects that the drawing uses,
 * so effects start where the pictures are.
 */
#include "board/view/CellView.h"

#include "board/model/CellData.h"
#include "board/view/CaveDoor.h"
#include "board/view/SpriteNames.h"
#include "core/Constant.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

namespace {

constexpr float kGoalFlashSeconds = 0.75f;
constexpr int kLamps = 3;

/// The entry of a table that has one for each tile from `first` on.
template <std::size_t N>
const char* Pick(const char* const (&names)[N], TileType tile, TileType first) {
    // The index is the distance from `first`, so the names must follow the order of the enum
    // without gaps: a tile one past `first` gets the second name. Nothing checks the range, and
    // callers have to pass a tile of the right family.
    return names[static_cast<int>(tile) - static_cast<int>(first)];
}

const char* WarpArrowOf(TileType warp) {
    return Pick({"Warp/Warp_U", "Warp/Warp_D", "Warp/Warp_L", "Warp/Warp_R"}, warp, TileType::Warp_Up);
}

const char* PictureOf(TileType painting) {
    return Pick({"Painting/1x2", "Painting/2x1", "Painting/2x2", "Painting/3x3"}, painting,
                TileType::Painting_1x2);
}

} // namespace

RailFacing RailFacingOf(TileType back) {
    using enum TileType;
    switch (back) {
    case Conveyor_Down: return {180, false};
    case Conveyor_Left: return {90, false};
    case Conveyor_Right: return {270, false};
    case Conveyor_LeftUp: return {90, false};
    case Conveyor_DownLeft: return {180, false};
    case Conveyor_RightDown: return {270, false};
    // The bends from here on run the opposite way round to the four above, so they use the same
    // quarter turns with the picture mirrored.
    case Conveyor_UpLeft: return {0, true};
    case Conveyor_LeftDown: return {90, true};
    case Conveyor_DownRight: return {180, true};
    case Conveyor_RightUp: return {270, true};
    default: return {0, false}; // Conveyor_Up, Conveyor_UpRight and every other tile
    }
}

void CellView::Bind(Object& cell) {
    mObject = &cell;
    mMissionObj = &cell.Child("MissionObj");
    mImgBack = &cell.Get<Sprite>();
    mImgBackTile = &cell.Get<Sprite>("BackTile");
    mImgFrontTile = &cell.Get<Sprite>("FrontTile");
    mGoal_Down = &cell.Child("GoalTile/GoalTile_D");
    mTorchFlame = &cell.Child("FrontTile/Torch");
    PrisonObj = &mMissionObj->Child("Prison");
    m_imgCaveObj = &mMissionObj->Child("Cave");
    mOutLine = CellOutLine(cell.Child("OutLine"));
}

void CellView::Draw(const CellData& cell) {
    DrawBack(cell);
    if (cell.miGoldBarCount > 0)
        DrawGoldBars(cell);
    if (!cell.mListCrayonChild.empty())
        DrawCrayons(cell);
    // The second test catches the draw just after the parent tile has gone: mFront still holds it,
    // so DrawComboLight runs once more and hides the box.
    if (cell.mFType == TileType::ComboLightParent || mFront == TileType::ComboLightParent)
        DrawComboLight(cell);
    if (cell.mPaintingType != TileType::None)
        DrawPainting(cell);
    // Stays last, because it overwrites mFront, which the combo light test above compares with the
    // cell's new tile.
    DrawFront(cell);
}

void CellView::DrawBack(const CellData& cell) {
    const bool shown = cell.HasBackTile() && !cell.IsExtendCell();
    mImgBack->SetName(shown ? "TileDefault" : "");
    mImgBackTile->SetName(shown ? GetTileSpriteNameByType(cell.mBType) : "");
    const RailFacing facing = RailFacingOf(cell.mBType);
    mImgBackTile->Owner().SetLocalRotation(facing.turn);
    mImgBackTile->SetFlip(facing.mirrored, false);
    mGoal_Down->SetActive(shown && cell.mbArtifactEnd);
    if (IsWarp(cell.mBType))
        mObject->Child(WarpArrowOf(cell.mBType)).SetActive(shown);
}

void CellView::DrawFront(const CellData& cell) {
    mFront = cell.mFType;
    // During a flash the sprite is left alone. The flash's timer reads mFront when it fires, so it
    // shows the tile set here and not the one from before the flash.
    if (!mFlash)
        mImgFrontTile->SetName(GetTileSpriteNameByType(mFront));
    mTorchFlame->SetActive(mFront == TileType::Torch_On);

    PrisonObj->SetActive(IsPrison(mFront));
    if (IsPrison(mFront))
        PrisonObj->Get<Sprite>("FrontTile")
            .SetName(Pick({"Prison_Lv1", "Prison_Lv2"}, mFront, TileType::PrisonLv1));

    m_imgCaveObj->SetActive(IsCave(mFront));
    if (IsCave(mFront))
        PlaceDoor(m_imgCaveObj->Get<Sprite>("Door"), mFront == TileType::Cave_Open);
}

void CellView::DrawGoldBars(const CellData& cell) {
    Object& bars = GoldBars(cell);
    bars.SetActive(true);
    for (int bar = 0; bar < cell.miGoldBarCount; ++bar)
        bars.ChildAt(bar).SetActive(bar >= cell.miBigCellHitCnt);
}

void CellView::DrawCrayons(const CellData& cell) {
    Object& box = mMissionObj->Child("Crayon");
    box.SetActive(IsCrayonBox(cell.mFType));
    for (std::size_t i = 0; const CellData::Crayon& crayon : cell.mListCrayonChild) {
        // Pictures are matched to crayons by position, so a dead crayon is hidden but keeps its
        // place in the count.
        Object& picture = box.Child("Obj").ChildAt(i++);
        picture.SetActive(!crayon.isDead);
        picture.Get<Sprite>().SetName(GetCrayonSpriteName(crayon.blockType));
    }
}

void CellView::DrawComboLight(const CellData& cell) {
    Object& box = mMissionObj->Child("ComboLight");
    box.SetActive(cell.mFType == TileType::ComboLightParent);
    // The eye opens only with the last lamp: at 2 hits, lamps 0 and 1 are lit and the eye is still
    // off.
    box.Child("eye").SetActive(cell.miBigCellHitCnt == kLamps);
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        const bool lit = lamp < cell.miBigCellHitCnt;
        box.Child("light").ChildAt(lamp).Get<Sprite>().SetName(lit ? "combolight_on" : "combolight_off");
    }
}

void CellView::DrawPainting(const CellData& cell) {
    // The cell keeps its painting type after the list has emptied, which is how this call still
    // finds the picture to hide.
    mMissionObj->Child(PictureOf(cell.mPaintingType)).SetActive(!cell.mListPainting.empty());
}

void CellView::ShowExtendMarker(Direction side, bool shown) {
    // Indexed by the value of Direction, so the names have to stay in the order of that enum.
    constexpr const char* kMarkers[] = {"", "Extend_Left", "Extend_Right", "Extend_Up", "Extend_Down"};
    mMissionObj->Child("Extend").Child(kMarkers[static_cast<int>(side)]).SetActive(shown);
}

void CellView::SetGoalSpotSprite() {
    Sprite& spot = mGoal_Down->Get<Sprite>();
    spot.SetName("Goalspot_on");
    tween::After(*mGoal_Down, kGoalFlashSeconds, [&spot] { spot.SetName("Goalspot"); });
}

void CellView::FlashFront(std::string_view sprite, float seconds) {
    // The timer of an earlier flash would otherwise fire in the middle of this one and bring the
    // front tile back too soon.
    if (mFlash)
        mFlash->Cancel();
    mImgFrontTile->SetName(sprite);
    mFlash =
        tween::After(*mObject, seconds, [this] { mImgFrontTile->SetName(GetTileSpriteNameByType(mFront)); });
}

void CellView::SwingCaveDoor(bool open) {
    SwingDoor(m_imgCaveObj->Get<Sprite>("Door"), open);
}

Object& CellView::FrontPicture(TileType front) const {
    // Prisons and caves have objects of their own, while any other front is drawn by the FrontTile
    // sprite.
    return IsPrison(front) ? *PrisonObj : IsCave(front) ? *m_imgCaveObj : mImgFrontTile->Owner();
}

void CellView::ResetConveyerUpdate() {
    // Resets all three objects that FrontPicture can return, so it need not know which of them was
    // moved.
    for (Object* picture : {PrisonObj, m_imgCaveObj, &mImgFrontTile->Owner()})
        picture->SetLocalPosition(Vec2{0});
}

Object& CellView::GoldBars(const CellData& cell) const {
    // Drawing and GoldBarPosition both come through here, so they agree on the layout: 9 bars have
    // their own, and any other count uses the common one.
    return mMissionObj->Child(cell.miGoldBarCount == 9 ? "GoldBar_9" : "GoldBar");
}

Vec2 CellView::GoldBarPosition(const CellData& cell, int bar) const {
    return GoldBars(cell).ChildAt(bar).WorldPosition();
}

Vec2 CellView::CrayonPosition(int crayon) const {
    return mMissionObj->Child("Crayon/Obj").ChildAt(crayon).WorldPosition();
}

Vec2 CellView::LampPosition(int lamp) const {
    return mMissionObj->Child("ComboLight/light").ChildAt(lamp).WorldPosition();
}

Vec2 CellView::EyePosition() const {
    return mMissionObj->Child("ComboLight/eye").WorldPosition();
}

Vec2 CellView::PaintingPosition(TileType painting) const {
    return mMissionObj->Child(PictureOf(painting)).WorldPosition();
}

} // namespace orlivane
