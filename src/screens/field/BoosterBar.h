#pragma once

#include "core/progress/Progress.h"
#include "engine/scene/Routine.h"
#include "screens/BtnSkill.h"
#include "screens/field/BoosterPanel.h"

#include <optional>

namespace orlivane {

class BlockData;
class CellData;

/// The three boosters, from the choice of one to its use on a cell: the pick axe, the carpet and the rainbow.
class BoosterBar {
public:
    explicit BoosterBar(Object& screen);

    /// For a new stage, which may go without boosters.
    void Reset(bool available);
    /// The booster whose button that is.
    std::optional<BtnSkill> BoosterOf(const Object& button) const;
    /// Selects it, or puts it back, or opens the shop if the player has none.
    void Choose(BtnSkill booster);
    /// Uses the selected booster on a block or cell. If it can't be used there it stays selected, and the
    /// panel says so.
    void UseOn(Object& touched);
    void DisableButton();

    bool HasSelection() const { return mSelected.has_value(); }
    /// A blow of the pick axe is on its way. It lands even if the selection is cancelled.
    bool isSkillActive() const { return static_cast<bool>(mBlow); }

private:
    void PlayButton(BtnSkill booster);
    void MarkSelection() const;
    Routine SwingPickAxe(const CellData& cell);

    BoosterPanel mPanel;
    std::array<Object*, Progress::kItemTypes> mSkillBtnObj{};
    Object& mBar;
    Object& BoostFingerObj;
    std::optional<BtnSkill> mSelected;
    Handle<RunningRoutine> mBlow;
};

} // namespace orlivane
