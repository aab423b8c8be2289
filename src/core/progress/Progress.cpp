/*
 * Holds the player's counts in memory and writes each change through to the key-value store, so
 * coins, boosters and the cleared level are read without touching it. The best stars of a stage
 * are the exception: they live in the store alone. Payments that change several values run inside
 * one storage transaction. The daily check compares calendar days and then sets one of two flags.
 */
#include "core/progress/Progress.h"

#include "core/GameCore.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

namespace orlivane {

namespace {

constexpr const char* kClearLevelKey = "iClearLevel";
constexpr const char* kCoinKey = "iCoin";
constexpr const char* kStarCountKey = "StarCount";
constexpr const char* kAdTimeKey = "iAdTime";
constexpr const char* kAttendTimeKey = "AttendTime";
// These two only mark, by being there, that a star box has been paid for.
constexpr const char* kFirstBoxKey = "FirstStarBoxCount";
constexpr const char* kSecondBoxKey = "SecondBoxStarCount";

constexpr int kStartingCoins = 500;
constexpr int kStartingItems = 1;
constexpr int kFirstBoxStars = 10;
constexpr int kSecondBoxStars = 30;

std::string ItemKey(int type) {
    return "iItemNum_" + std::to_string(type);
}

std::string StarsKey(int stage) {
    return "miStarNum_" + std::to_string(stage);
}

} // namespace

Progress::Progress(Platform& platform) : mStorage(platform), mStore(platform.Checked()) {
    mStorage.Transaction([this] { ReadProgress(); });
}

/// Each value goes back through its setter, so after the first start every key exists.
void Progress::ReadProgress() {
    // Has to come before SetClearLevel, which creates this very key; after it, a first run would
    // look like any other.
    bFirstActivateException = !mStore.HasKey(kClearLevelKey);
    SetClearLevel(std::min(Saved(kClearLevelKey, 0), Constant::MaxStage));
    SetCoin(Saved(kCoinKey, kStartingCoins));
    // Taken after SetCoin, so the loaded balance does not count as a gain.
    iBeforeCoin = iCoin();
    SetStarBoxCount(Saved(kStarCountKey, 0));
    SetAdTime(Saved(kAdTimeKey, 0));
    for (int type = 0; type < kItemTypes; ++type)
        SetItemNum(type, Saved(ItemKey(type), kStartingItems));
}

/// A value that was tampered with reads as 0, not as the starting gift.
int Progress::Saved(const std::string& key, int ifAbsent) const {
    return mStore.HasKey(key) ? mStore.GetInt(key) : ifAbsent;
}

void Progress::SetClearLevel(int level) {
    _iClearLevel = level;
    mStore.SetInt(kClearLevelKey, level);
}

void Progress::SetCoin(int coins) {
    _iCoin = coins;
    mStore.SetInt(kCoinKey, coins);
}

void Progress::AddCoin(int change) {
    SetCoin(SaturatingAdd(iCoin(), change));
}

void Progress::SetItemNum(int iType, int iNum) {
    iItemNum.at(iType) = iNum;
    mStore.SetInt(ItemKey(iType), iNum);
}

void Progress::AddItem(int iType, int change) {
    SetItemNum(iType, SaturatingAdd(GetItemNum(iType), change));
}

int Progress::StageStars(int stage) const {
    return mStore.GetInt(StarsKey(stage));
}

void Progress::SetStageStars(int stage, int stars) {
    mStore.SetInt(StarsKey(stage), stars);
}

void Progress::PayForClear(int stage, int stars) {
    mStorage.Transaction([&] {
        // The best only rises, but the box gets the stars of every win: with a best of 3, a win
        // with 2 leaves the best at 3 and still adds 2 to the box.
        if (StageStars(stage) < stars)
            SetStageStars(stage, stars);
        SetStarBoxCount(StarBoxCount() + stars);
        AddCoin(kClearCoins);
    });
}

void Progress::SetStarBoxCount(int stars) {
    mStarBoxCount = std::clamp(stars, 0, Constant::MaxStarCount);
    mStore.SetInt(kStarCountKey, mStarBoxCount);
}

int Progress::GetStarBoxGoalCount() const {
    if (!mStore.HasKey(kFirstBoxKey))
        return kFirstBoxStars;
    return mStore.HasKey(kSecondBoxKey) ? Constant::StarGoalCount : kSecondBoxStars;
}

void Progress::PayForStarBox() {
    mStorage.Transaction([this] {
        // The cost is taken before the marker is written, because the marker raises the price.
        // With 12 stars the first box leaves 2; the other way round, 12 - 30 would be clamped to
        // 0.
        SetStarBoxCount(StarBoxCount() - GetStarBoxGoalCount());
        mStore.SetInt(mStore.HasKey(kFirstBoxKey) ? kSecondBoxKey : kFirstBoxKey, 1);
    });
}

void Progress::SetAdTime(int seconds) {
    _iAdTime = seconds;
    mStore.SetInt(kAdTimeKey, seconds);
}

void Progress::SetAttendTime(DateTime time) {
    m_AttendTime = time;
    mStore.SetString(kAttendTimeKey, std::to_string(time.ticks));
}

void Progress::CheckAttend() {
    const DateTime now = mStorage.GetDevice().Now();
    const DateTime last = DateTime::Parse(mStore.GetString(kAttendTimeKey)).value_or(DateTime{});
    // Any other day counts as new, an earlier one too, if the device clock was set back.
    bAttendPopUpShow = last.Day() != now.Day();
    // On the same day this writes `last` back, which also brings m_AttendTime into line with the
    // store.
    SetAttendTime(bAttendPopUpShow ? now : last);
    if (bAttendPopUpShow)
        return;
    bFinishCheckAttend = true;
    GameCore::Instance().Popups().ShowPushRewardPopup();
}

} // namespace orlivane
