/*
 * Draws a block's look and plays its motions as routines that shift or fade its sprites. Bind
 * comes first, since everything else works through the pointers it stores. One motion runs at a
 * time: Play goes through Rest, which stops the last one and restores offset, opacity and clip.
 * The entry cut is separate state, set up by FadeIn and renewed by FollowEntry as the block falls,
 * until the block lies wholly inside the window.
 */
#include "board/view/BlockView.h"

#include "board/model/BlockData.h"
#include "board/view/SpriteNames.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

namespace {

constexpr int kRaisedDepth = 8;
constexpr Vec2 kLitMarbleLift{0, 3};

// In frames a second
constexpr float kMarbleLightingRate = 40;
constexpr float kLitMarbleRate = 20;

/// The time it takes to fall one cell.
constexpr float kFadeInSeconds = BlockView::kBlockSize / Constant::BlockAccel;
constexpr Vec2 kBounceHeight{0, 3.6f};
constexpr float kBounceSeconds = 0.03f;
constexpr float kWiggleReach = 5;
constexpr float kWiggleSeconds = 0.7f;
constexpr float kShakeReach = 2;
/// Further than any board reaches, for the sides of an entry's window that are open.
constexpr float kFar = 1e5f;

/// The side of the line through `edge` that `inward` points to, of the two axes that chains run along.
Rect HalfPlane(Vec2 edge, Vec2 inward) {
    // Starts as a window open on all sides and closes one. With an edge at y = 40 and an inward
    // vector of (0, -80), only max.y changes, to 40, so whatever lies above y = 40 is cut.
    Rect window{Vec2{-kFar}, Vec2{kFar}};
    if (inward.y < 0)
        window.max.y = edge.y;
    else if (inward.y > 0)
        window.min.y = edge.y;
    if (inward.x < 0)
        window.max.x = edge.x;
    else if (inward.x > 0)
        window.min.x = edge.x;
    return window;
}

} // namespace

void BlockView::Bind(Object& block) {
    mObject = &block;
    mImgBase = &block.Get<Sprite>("BaseImg");
    mImgFrameSprite = &block.Get<Sprite>("SpriteImg");
    mImgFrameSpriteAni = &block.Get<FrameAnimation>("SpriteImg");
    mBombSpark = &block.Child("boomSpark");
    mEntryPanel = &block.Get<Panel>();
    // Remembered so that SetRaised(false) can go back to the depth the sprite had when it was
    // bound.
    mRestDepth = mImgBase->Depth();
}

void BlockView::Draw(const BlockData& block) {
    Hide();
    // Set before SetOffset, which adds it to the position of the animated sprite; a lit marble
    // thus sits 3 units higher, also during a bounce or shake.
    mFrameRest = block.mType == BlockType::Marble_On ? kLitMarbleLift : Vec2{0};
    SetOffset(Vec2{0});
    if (!block.Cell())
        return;

    const std::string_view name = GetBlockSpriteNameByType(block.mType, block.mSType);
    if (block.mType == BlockType::Marble_On)
        LightMarble();
    else if (IsLine(block.mSType))
        SetSpriteData(name, kLineRate, kBlockSize);
    else if (block.IsColorBomb())
        SetSpriteData(name, kColorBombRate, kColorBombSize);
    else
        mImgBase->SetName(name);
    mBombSpark->SetActive(block.mSType == SBlockType::Bomb);
}

void BlockView::Hide() {
    mImgBase->SetFrame(nullptr);
    mImgFrameSprite->Owner().SetActive(false);
    HideSpark();
}

void BlockView::HideSpark() {
    mBombSpark->SetActive(false);
}

void BlockView::SetRaised(bool raised) {
    mImgBase->SetDepth(raised ? kRaisedDepth : mRestDepth);
}

void BlockView::SetSpriteData(std::string_view frames, float rate, float size) {
    mImgFrameSprite->Owner().SetActive(true);
    mImgFrameSprite->SetSize(Vec2{size});
    mImgFrameSpriteAni->SetLoop(true);
    mImgFrameSpriteAni->SetFrames(frames);
    mImgFrameSpriteAni->SetRate(rate);
}

void BlockView::LightMarble() {
    SetSpriteData("Marble_Off", kMarbleLightingRate, kBlockSize);
    // SetSpriteData turns looping on, so it has to be switched off after that call, or the
    // lighting run would never complete and hand over to the lit look.
    mImgFrameSpriteAni->SetLoop(false);
    mImgFrameSpriteAni->onComplete = [this] { SetOnCompleteMarbleOn(); };
}

void BlockView::SetOnCompleteMarbleOn() {
    SetSpriteData("Marble_On", kLitMarbleRate, kBlockSize);
    // Counted from the start of the run, so that all marbles glow in step.
    const auto frame = static_cast<int>(mObject->GetWorld().Time().Now() * kLitMarbleRate);
    // At 2.35 seconds and 20 frames a second the count is 47; in a run of 10 frames that starts
    // the marble at frame 7.
    mImgFrameSpriteAni->SetFrame(frame % mImgFrameSpriteAni->FrameCount());
}

void BlockView::FadeIn(Vec2 firstCell) {
    // Has to precede the window set below, because Play calls Rest, which ends any entry.
    Play(Appear());
    const Vec2 inward = firstCell - mObject->LocalPosition();
    // A block already at its first cell has no side to be cut on, and a zero vector cannot be
    // normalized.
    if (inward == Vec2{0})
        return;
    // The panel above the block's own gives the depth it is drawn at now.
    const Panel* above = Panel::Above(*mObject);
    mEntryPanel->SetDepth(above ? above->Depth() : 0);
    mEntryPanel->SetEnabled(true);
    // Half a block back from the cell's centre lies its outer edge. With a size of 80, a cell at
    // (0, 0) and a block at (0, 80), the edge is at (0, 40).
    mEntryWindow = HalfPlane(firstCell - glm::normalize(inward) * (kBlockSize / 2), inward);
    FollowEntry();
}

void BlockView::FollowEntry() {
    if (!mEntryWindow)
        return;
    // The window stands still in the parent's space while the clip belongs to the moving block, so
    // it is converted anew for each position.
    const Rect inBlock = mObject->LocalTransform().Inverse().Bounds(*mEntryWindow);
    const Rect block = Rect::Around(Vec2{0}, Vec2{kBlockSize});
    if (inBlock.Intersection(block) == block)
        EndEntry();
    else
        mEntryPanel->SetClip(inBlock);
}

void BlockView::EndEntry() {
    mEntryWindow.reset();
    mEntryPanel->SetClip(std::nullopt);
    mEntryPanel->SetEnabled(false);
}

void BlockView::MoveFinishBounce() {
    Play(Bounce());
}

void BlockView::EnableHint(Direction side) {
    Play(Wiggle(OnScreen(side) * kWiggleReach));
}

void BlockView::StartShakeBlockObj() {
    Play(CheckShuffleShake());
}

void BlockView::Rest() {
    // The old routine must stop before the values are reset, or its next step would overwrite
    // them.
    if (mMotion)
        mMotion->Stop();
    EndEntry();
    SetAlpha(1);
    SetOffset(Vec2{0});
}

void BlockView::Play(Routine motion) {
    Rest();
    mMotion = mObject->Start(std::move(motion));
}

void BlockView::SetOffset(Vec2 offset) {
    mImgBase->Owner().SetLocalPosition(offset);
    mImgFrameSprite->Owner().SetLocalPosition(mFrameRest + offset);
    mBombSpark->SetLocalPosition(offset);
}

void BlockView::SetAlpha(float alpha) {
    mImgBase->SetAlpha(alpha);
    mImgFrameSprite->SetAlpha(alpha);
}

Routine BlockView::Glide(Vec2 from, Vec2 to, float seconds, Ease ease) {
    const Clock& clock = mObject->GetWorld().Time();
    // Progress is clamped to 1, so a long frame cannot run past the end and the last offset is the
    // eased value at exactly 1.
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t = std::min(t + clock.Delta() / seconds, 1.f);
        SetOffset(Lerp(from, to, Eased(ease, t)));
    }
}

// Adds opacity by frame time, so the block is fully opaque after about the time it takes to fall
// one cell.
Routine BlockView::Appear() {
    const Clock& clock = mObject->GetWorld().Time();
    for (float alpha = 0; alpha < 1; alpha += clock.Delta() / kFadeInSeconds) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
    SetAlpha(1);
}

Routine BlockView::Bounce() {
    co_await Glide(Vec2{0}, kBounceHeight, kBounceSeconds, Ease::OutSine);
    co_await Glide(kBounceHeight, Vec2{0}, kBounceSeconds, Ease::OutSine);
    PlaySound(eSoundType::Stop_Block);
}

Routine BlockView::Wiggle(Vec2 reach) {
    // Has no end of its own: it goes out and back in 1.4 seconds, over and over, until Rest stops
    // it.
    while (true) {
        co_await Glide(Vec2{0}, reach, kWiggleSeconds, Ease::OutBack);
        co_await Glide(reach, Vec2{0}, kWiggleSeconds, Ease::OutBack);
    }
}

Routine BlockView::CheckShuffleShake() {
    while (true) {
        // Each offset is measured from the resting place and not added to the last, so the block
        // never strays more than 2 units.
        SetOffset(mObject->GetWorld().CosmeticDice().InsideUnitCircle() * kShakeReach);
        co_await Seconds(kStepSeconds);
    }
}

} // namespace orlivane
