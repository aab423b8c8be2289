#pragma once

#include "core/progress/Progress.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

#include <array>

namespace orlivane {

class Animator;
class Label;
class Sprite;

/// The figures of the in-game screen: stage, moves, score, stars and the stock of boosters.
class Hud {
public:
    explicit Hud(Object& screen);

    /// For a new stage.
    void Reset();
    /// Touches only what has changed, since it runs in every step that the score rolls.
    void UpdateText();
    void TintMoveCount(Color color) const;

private:
    /// A label, and the number that it shows.
    struct Figure {
        /// False if it shows that number already.
        bool Take(int value) { return std::exchange(shown, value) != value; }
        void Show(int value);

        Label* label = nullptr;
        int shown = -1;
    };

    static Routine ProgressBarAniUpdate(Animator& glow);
    void ShowProgress(int score);

    Label& mLab_StageNo;
    Figure mLab_Score;
    Figure mLab_MoveCount;
    std::array<Figure, Progress::kItemTypes> mLab_ItemNum;
    Sprite& MoveCountCircleImg;
    Object& mImg_Progress;
    const Vec2 mProgressBar_OriginPos;
    std::array<Sprite*, 3> mImg_Star{};
    int mStarsLit = 0;
};

} // namespace orlivane
