#pragma once

#include "board/model/Direction.h"
#include "core/Constant.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string_view>

namespace orlivane {

enum class Ease;
class BlockData;
class FrameAnimation;
class Panel;
class Sprite;

/// The picture of a block. Its bounce, wiggle and shake move the sprites and not the block's object, so they
/// never fight a fall and nothing here changes a game.
class BlockView {
public:
    // The sizes of the animated looks, and their frames a second
    static constexpr float kBlockSize = Constant::CELL_WIDTH;
    static constexpr float kColorBombSize = 97;
    static constexpr float kLineRate = 8;
    static constexpr float kColorBombRate = 40;

    void Bind(Object& block);
    /// Shows nothing for a block in a spawn slot.
    void Draw(const BlockData& block);
    /// Until the next Draw.
    void Hide();
    void HideSpark();
    /// Lifts the still sprite over the neighbouring blocks, or lowers it again.
    void SetRaised(bool raised);

    /// For a new block, which sets out from a spawn slot beyond the first cell of its chain, at `firstCell`
    /// in the space of the block's parent. It fades in, and nothing of it shows beyond that cell's outer
    /// edge, where the board's frame is, until the whole block has passed it.
    void FadeIn(Vec2 firstCell);
    /// Moves that edge's cut along with the block; to be called after each step of its fall.
    void FollowEntry();
    void MoveFinishBounce();
    /// Nudges it towards that side, again and again.
    void EnableHint(Direction side);
    void DisableHint() { Rest(); }
    void StartShakeBlockObj();
    void StopShakeBlock() { Rest(); }
    /// Ends any of those motions, and the cut of an entry.
    void Rest();

private:
    void SetSpriteData(std::string_view frames, float rate, float size);
    void LightMarble();
    void SetOnCompleteMarbleOn();
    void Play(Routine motion);
    void EndEntry();
    void SetOffset(Vec2 offset);
    void SetAlpha(float alpha);
    Routine Glide(Vec2 from, Vec2 to, float seconds, Ease ease);
    Routine Appear();
    Routine Bounce();
    Routine Wiggle(Vec2 reach);
    Routine CheckShuffleShake();

    Object* mObject = nullptr;
    Sprite* mImgBase = nullptr;
    Sprite* mImgFrameSprite = nullptr;
    FrameAnimation* mImgFrameSpriteAni = nullptr;
    Object* mBombSpark = nullptr;
    /// On the block's own object, and enabled only while it enters.
    Panel* mEntryPanel = nullptr;
    /// What of the parent's space the block may show in while it enters.
    std::optional<Rect> mEntryWindow;
    Vec2 mFrameRest{0};
    int mRestDepth = 0;
    Handle<RunningRoutine> mMotion;
};

} // namespace orlivane
