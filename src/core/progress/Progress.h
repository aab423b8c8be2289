#pragma once

#include "platform/device/DateTime.h"

#include <array>
#include <map>

namespace orlivane {

class KeyValueStore;
class Platform;

/// The player's progress. It is read once, as the run starts, and every setter saves at once.
class Progress {
public:
    static constexpr int kItemTypes = 3;
    /// The coins of every win.
    static constexpr int kClearCoins = 10;

    /// The highest stage cleared.
    int iClearLevel() const { return _iClearLevel; }
    void SetClearLevel(int level);

    int iCoin() const { return _iCoin; }
    void SetCoin(int coins);
    /// A gain or, if negative, a cost. The count neither overflows nor goes below 0.
    void AddCoin(int change);

    /// The stock of a booster: 0 the pick axe, 1 the carpet, 2 the rainbow.
    int GetItemNum(int iType) const { return iItemNum.at(iType); }
    void SetItemNum(int iType, int iNum);
    /// As AddCoin.
    void AddItem(int iType, int change);

    /// A stage's best stars; 0 if it has none.
    int StageStars(int stage) const;
    void SetStageStars(int stage, int stars);

    /// What a win pays: the stage's best stars, if these are more, the stars for the box and the coins.
    void PayForClear(int stage, int stars);

    /// The stars saved up for the star box.
    int StarBoxCount() const { return mStarBoxCount; }
    void SetStarBoxCount(int stars);
    /// What the next box costs.
    int GetStarBoxGoalCount() const;
    bool IsStarBoxCountPossible() const { return StarBoxCount() >= GetStarBoxGoalCount(); }
    /// Takes the cost of a box, and makes the next one dearer.
    void PayForStarBox();

    /// In seconds since 1970.
    int iAdTime() const { return _iAdTime; }
    void SetAdTime(int seconds);

    /// When the last daily bonus fell due; known from the first CheckAttend on.
    DateTime AttendTime() const { return m_AttendTime; }
    void SetAttendTime(DateTime time);
    /// For each start of the lobby. On a new day it counts the day as attended and sets `bAttendPopUpShow`;
    /// otherwise it sets `bFinishCheckAttend` and shows any push reward.
    void CheckAttend();

    /// No progress had been saved when this run began.
    bool bFirstActivateException = false;
    /// The coin count that the lobby last showed.
    int iBeforeCoin = 0;
    /// A cloud load sets it without saving it, until the next CheckAttend.
    DateTime m_AttendTime;
    bool bAttendPopUpShow = false;
    bool bFinishCheckAttend = false;
    /// A push message's reward, under "gold", until its popup pays it. It is not saved.
    std::map<std::string, std::string> PushRewardDic;

protected:
    explicit Progress(Platform& platform);

private:
    void ReadProgress();
    int Saved(const std::string& key, int ifAbsent) const;

    Platform& mStorage;
    KeyValueStore& mStore;
    int _iClearLevel = 0;
    int _iCoin = 0;
    int _iAdTime = 0;
    int mStarBoxCount = 0;
    std::array<int, kItemTypes> iItemNum{};
};

} // namespace orlivane
