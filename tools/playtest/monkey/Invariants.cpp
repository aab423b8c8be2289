/*
 * Checks a running game after each step and throws a FatalError at the first broken rule. Counts
 * and resting blocks are judged from the present state alone, while the win, patience and lobby
 * audits compare it with what earlier steps left in the members. Those members belong to one start
 * of the game, so Restart has to come before the next start, or the old game's streaks and pool
 * sizes would be held against the new one. The pools are audited from within the patience audit,
 * which finds the moment when the lobby is bare.
 */
#include "playtest/monkey/Invariants.h"

#include "core/services/ProviderScreens.h"
#include "engine/base/FatalError.h"
#include "engine/ui/Label.h"
#include "playtest/Driver.h"
#include "screens/GameManager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <bitset>
#include <cctype>

namespace orlivane {

namespace {

// In steps, so that counters that grow by one a step compare with it directly; the cast drops a
// fraction of a step.
constexpr int kPatienceSteps = static_cast<int>(Driver::kPatienceSeconds / kStepSeconds);
/// Labels are read every so many steps, since that costs more than all the rest.
constexpr int kLabelReadingSteps = 30;

// The message is put together only once the count has failed, so a check that passes formats
// nothing. Zero passes.
template <class... Args>
void ExpectCount(int count, fmt::format_string<Args...> what, Args&&... args) {
    if (count < 0)
        throw FatalError("{} is {}", fmt::format(what, std::forward<Args>(args)...), count);
}

/// A minus sign before a number, as in "-3" or "x-3", but not in a range such as "1-3".
bool ShowsNegative(const std::string& text) {
    // Goes on past a minus that doesn't count: in "1-3 x-2" the first follows a digit and is
    // skipped, the second follows an x and has a digit after it, so the answer is true.
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1)) {
        const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == 'x';
        // The size check covers a minus at the very end. The cast is needed since isdigit is
        // undefined for a negative char, which a byte of non-ASCII text can be.
        if (starts && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return true;
    }
    return false;
}

void AuditLabels(const Object& object) {
    // Ends the walk for the whole subtree, so labels under a hidden parent aren't read.
    if (!object.IsActive())
        return;
    if (const Label* label = object.TryGet<Label>();
        label && label->IsEnabled() && ShowsNegative(label->Text()))
        throw FatalError("{} shows \"{}\"", object.Path(), label->Text());
    for (const Object* child : object.Children())
        AuditLabels(*child);
}

} // namespace

void Invariants::Restart() {
    mBusySteps = mProvidedSteps = mTopSteps = mLobbySteps = 0;
    mWinUnwritten = false;
    mTop = nullptr;
    // With sizes of zero, the first lobby audit of the new game can't find a loss and records what
    // it sees.
    mPoolSizes = {};
}

void Invariants::AfterStep() {
    const GameManager& game = mDriver.Manager();
    AuditCounts(game);
    AuditRestingBlocks(game);
    AuditWin(game);
    // Nothing waits for the player before the title is up.
    if (game.CompliteLoad && game.PeekUIFocus())
        AuditPatience(game);
    if (game.GetWorld().Time().Steps() % kLabelReadingSteps == 0)
        AuditLabels(game.GetWorld().Root());
}

void Invariants::AuditCounts(const GameManager& game) const {
    ExpectCount(game.iCoin(), "the coin count");
    for (int item = 0; item < Progress::kItemTypes; ++item)
        ExpectCount(game.GetItemNum(item), "the stock of booster {}", item);
    ExpectCount(game.StarBoxCount(), "the star box count");
    ExpectCount(game.iClearLevel(), "the highest stage cleared");
    // The number of stages is known once the tables are read.
    if (game.miMaxStageNo > 0 && game.iClearLevel() > game.miMaxStageNo)
        throw FatalError("stage {} is cleared, of {}", game.iClearLevel(), game.miMaxStageNo);
    // Moves, score and goals are judged only with a stage in play, which takes both a game state
    // and a map.
    if (game.mGameState == GameState::None || game.Maps().empty())
        return;
    ExpectCount(game.miMoveCount, "the moves left");
    ExpectCount(game.miTargetScore, "the score");
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot)
        ExpectCount(game.GetGoalRemainder(slot), "what goal {} lacks", slot + 1);
}

void Invariants::AuditRestingBlocks(const GameManager& game) const {
    // One bit for each cell index, fresh on each call, so a single pass finds a shared cell.
    std::bitset<Constant::CELL_COUNT> taken;
    for (const BlockData* block : game.Blocks()) {
        const CellData* cell = block->Cell();
        // Two blocks may share a cell as long as one of them isn't at rest.
        if (!cell || !block->IsResting())
            continue;
        if (taken[cell->miIdx])
            throw FatalError("two blocks rest in cell {}", cell->miIdx);
        taken.set(cell->miIdx);
    }
}

/// Whatever leaves a won stage before its result throws the win away, which only the result writes. A quit
/// keeps it, and is a restart.
void Invariants::AuditWin(const GameManager& game) {
    // This can hold in the ResultClear state too, so that state has to be tested first below, or
    // the flag would be set again just when the win is written.
    const bool celebrates =
        game.mSceneType == SceneType::Game && game.mGameState != GameState::None && game.mbStageComplete;
    if (game.mGameState == GameState::ResultClear)
        mWinUnwritten = false;
    else if (celebrates)
        mWinUnwritten = true;
    else if (std::exchange(mWinUnwritten, false))
        throw FatalError("stage {} was won, and left before its result", game.miStageNo);
}

void Invariants::AuditPatience(const GameManager& game) {
    const bool waits = mDriver.AwaitsAnswer();
    // One waiting step sets the count back to zero. A count equal to the limit still passes; the
    // error comes with the step after it.
    mBusySteps = waits ? 0 : mBusySteps + 1;
    if (mBusySteps > kPatienceSteps)
        throw FatalError("the game has not waited for the player for {} s, in {} under [{}]",
                         Driver::kPatienceSeconds, NameOf(game.mGameState),
                         fmt::join(mDriver.Popups(), ", "));

    const bool provided = ProviderScreens::Instance().AwaitsAnswer();
    mProvidedSteps = provided ? mProvidedSteps + 1 : 0;
    if (mProvidedSteps > kPatienceSteps)
        throw FatalError("a provider's screen can't be closed");

    // Only the time that a popup spends on top and waiting counts.
    const auto& stack = game.UIFocusStack();
    // Covers dead entries beneath the top as well. Past this check, a null top can only mean that
    // no popup is open.
    if (std::ranges::any_of(stack, [](const Handle<Object>& entry) { return !entry; }))
        throw FatalError("the focus stack holds a screen or popup that is gone");
    // A lone entry isn't taken for a popup: with one entry this is null, with three it is the
    // third.
    Object* top = stack.size() > 1 ? stack.back().Get() : nullptr;
    if (mTop != top) {
        mTop = top;
        mTopSteps = 0;
    }
    // The count comes last in the condition, so it stands still, and isn't reset, while the game
    // is busy or a provider's screen is up.
    if (top && waits && !provided && ++mTopSteps > kPatienceSteps)
        throw FatalError("the {} can't be closed", top->Name());

    const bool bareLobby = game.mSceneType == SceneType::Lobby && !top && !provided && waits;
    mLobbySteps = bareLobby ? mLobbySteps + 1 : 0;
    // Only the first step of a bare stretch audits the pools: 500 such steps in a row make one
    // audit, and a popup or a busy step makes way for the next.
    if (mLobbySteps == 1)
        AuditLobbyAtRest(game);
}

/// Whatever a stage took from the pools is back and hidden, and nothing has been lost from them.
void Invariants::AuditLobbyAtRest(const GameManager& game) {
    if (game.CountBlocksInUse() != 0)
        throw FatalError("{} blocks are still out of the pool in the lobby", game.CountBlocksInUse());
    // The place in this list is also the index into mPoolSizes, so the two must keep the same
    // length and order.
    const Object* pools[] = {game.mPoolBlockList, game.mPoolPangBlockList, game.mPoolEffectList,
                             game.mPoolMissionBlockList, game.mPoolColorBombBeam};
    for (std::size_t pool = 0; pool < std::size(pools); ++pool) {
        const Object& parent = *pools[pool];
        // A pool may grow but not shrink: after 20 and then 25 objects the mark is 25, and 24 is a
        // loss of one.
        if (parent.ChildCount() < mPoolSizes[pool])
            throw FatalError("{} has lost {} of its {} objects", parent.Path(),
                             mPoolSizes[pool] - parent.ChildCount(), mPoolSizes[pool]);
        mPoolSizes[pool] = parent.ChildCount();
        for (const Object* object : parent.Children())
            if (object->IsActive())
                throw FatalError("{} still shows in the lobby", object->Path());
    }
}

} // namespace orlivane
