/*
 * Draws the in-game figures from what GameManager and Board hold, and keeps only the number that
 * each label last showed. Reset starts a stage from grey stars and forgets the last score, so the
 * UpdateText that it ends with redraws score and bar even at zero. After that, UpdateText compares
 * before it draws, and a changed score also moves the bar and lights stars. The glow on the bar
 * runs apart from this, in a routine that the constructor starts on the bar's own object.
 */
#include "screens/field/Hud.h"

#include "core/GameCore.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr Vec2 mProgressBar_BasicUnit{208, 0};
constexpr float kStarPopScale = 1.5f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kGlowSeconds = 1.16f;
constexpr float kGlowInterval = 1.6f;

/// With the language's own mark between groups of three digits: 3,340 reads as a fraction in German.
std::string WithThousands(int number) {
    const std::string_view mark = LanguageOf(GameCore::Instance().meCurLanguageType).digitGroup;
    std::string text = std::to_string(number);
    // Works from the right, so that a mark put in doesn't shift the places still to come:
    // "1234567" takes one at 4, then one at 1. "123" starts at 0 and takes none.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3)
        text.insert(static_cast<std::size_t>(at), mark);
    return text;
}

} // namespace

Hud::Hud(Object& screen)
    : mLab_StageNo(screen.Get<Label>("Top/TopBar/Stage/Label")),
      mLab_Score{&screen.Get<Label>("Top/TopBar/Score/Label")},
      mLab_MoveCount{&screen.Get<Label>("Top/TopBar/MoveCount/Label")},
      MoveCountCircleImg(screen.Get<Sprite>("Top/TopBar/MoveCount/movecircle")),
      mImg_Progress(screen.Child("Top/TopBar/ProgressBar/Window/ProgressBar")),
      mProgressBar_OriginPos(mImg_Progress.LocalPosition()) {
    // The scene counts its buttons from 1, hence the increment before use: the first figure is
    // bound to BtnItem1.
    for (int number = 0; Figure & stock : mLab_ItemNum)
        stock.label = &screen.Get<Label>(fmt::format("Bottom/BtnItem{}/NumBack/Label", ++number));
    for (int number = 0; Sprite * &star : mImg_Star)
        star = &screen.Get<Sprite>(fmt::format("Top/TopBar/ProgressBar/Star/Star{}", ++number));
    mImg_Progress.Start(ProgressBarAniUpdate(mImg_Progress.Get<Animator>("BarEffectObj")));
}

Routine Hud::ProgressBarAniUpdate(Animator& glow) {
    while (true) {
        glow.SetBool("isActive", true);
        co_await Seconds(kGlowSeconds);
        glow.SetBool("isActive", false);
        // Waits out the rest of the interval, 1.6 - 1.16 = 0.44 seconds, so a whole round takes
        // 1.6.
        co_await Seconds(kGlowInterval - kGlowSeconds);
    }
}

void Hud::Reset() {
    mLab_StageNo.SetNumber(GameManager::Instance().miStageNo);
    MoveCountCircleImg.Owner().SetActive(false);
    for (Sprite* star : mImg_Star)
        star->SetName("StarGrey");
    mStarsLit = 0;
    mLab_Score.shown = -1;
    UpdateText();
}

void Hud::UpdateText() {
    const GameManager& game = GameManager::Instance();
    if (mLab_Score.Take(game.miStageScore)) {
        mLab_Score.label->SetText(WithThousands(game.miStageScore));
        ShowProgress(game.miStageScore);
    }
    mLab_MoveCount.Show(game.miMoveCount);
    for (int index = 0; Figure & stock : mLab_ItemNum)
        stock.Show(game.GetItemNum(index++));
}

void Hud::ShowProgress(int score) {
    const Board& board = Board::Instance();
    const int target = board.GetScoreCount();
    // A score at or past the target fills the bar. With 500 of 2000 the share is 0.25, which puts
    // the bar 52 units along x from its origin.
    const float progress = score < target ? static_cast<float>(score) / static_cast<float>(target) : 1;
    mImg_Progress.SetLocalPosition(mProgressBar_OriginPos + mProgressBar_BasicUnit * progress);

    // mStarsLit counts the stars already lit, so each pops once a stage, and a jump from 0 to 2
    // lights both in one call. The board's count must not pass 3, the size of mImg_Star.
    for (const int stars = board.GetStarCount(); mStarsLit < stars; ++mStarsLit) {
        mImg_Star[mStarsLit]->SetName("StarYellow");
        tween::Scale(mImg_Star[mStarsLit]->Owner(), kStarPopScale, kStarPopSeconds).PingPong(1);
    }
}

/// The circle's own teal would turn muddy under a tint, so a pale face is laid over it to take the colour.
void Hud::TintMoveCount(Color color) const {
    MoveCountCircleImg.SetColor(color);
    MoveCountCircleImg.Owner().SetActive(true);
}

void Hud::Figure::Show(int value) {
    if (Take(value))
        label->SetNumber(value);
}

} // namespace orlivane
