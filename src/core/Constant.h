#pragma once

#include "engine/base/Math.h"

/// The game's fixed numbers. Times are in seconds, sizes in UI units and speeds in UI units a second.
namespace orlivane::Constant {

inline constexpr const char* VERSION = "1.0.73";

// Progress and prices
inline constexpr int MaxStage = 1000;
inline constexpr int StarGoalCount = 50;
inline constexpr int MaxStarCount = 300;
inline constexpr int RewardCoin = 100;
inline constexpr int PRICE_BUY_MOVECOUNT = 500;
inline constexpr int PRICE_BUY_ITEM_1 = 200;
inline constexpr int PRICE_BUY_ITEM_2 = 400;
inline constexpr int PRICE_BUY_ITEM_3 = 1200;

// Sizes
inline constexpr int CELL_WIDTH = 75;
inline constexpr int CELL_HEIGHT = 75;
inline constexpr int CELL_X = 9;
inline constexpr int CELL_Y = 9;
inline constexpr int CELL_COUNT = CELL_X * CELL_Y;
inline constexpr int MAP_WIDTH = CELL_X * CELL_WIDTH;
inline constexpr int MAP_HEIGHT = CELL_Y * CELL_HEIGHT;
/// In world units: what the speed of a finale projectile is measured in.
inline constexpr float DISTANCE_CELL_BY_CELL = 0.1013514f;
/// In world units: the middle control point of a goal icon's flight.
inline constexpr Vec2 MemQuestP1{-0.1f, 0.1f};

// Speeds
inline constexpr int BlockAccel = 800;
inline constexpr int BlockSwapSpeed = 800;
inline constexpr int BlockMoveSpeed = 1200;

// Times
inline constexpr float mfDeathDelayTime = 0.3f;
inline constexpr float Speed_ChangeSBlockDone = 0.1f;
inline constexpr float Time_LinebombEnd = 0.8f;
inline constexpr float TIME_SHOWHINT_DELAY = 0.3f;
inline constexpr float CONVEYOR_MOVE_SPEED = 0.3f;
inline constexpr float COLORBOMB_INTERVAL = 0.1f;
inline constexpr float COLORBOMB_INTERVAL_MULTIPLIER = 0.9f;
inline constexpr float COLORBOMB_DELAY = 1.8f;

// Pool sizes
inline constexpr int MAX_RING_BLOCKDATA = 270;
inline constexpr int MAX_RING_PBLOCKDATA = 180;
inline constexpr int MAX_RING_PBLOCK2DATA = 8;
inline constexpr int MAX_RING_PBOMBDATA = 100;
inline constexpr int MAX_RING_PBOMB2DATA = 4;

// The top colours of the numbers in the stage list: an open stage, and a locked one
inline constexpr Color StageTopGradiant{1, 0.8549f, 0.749f};
inline constexpr Color StageNoTopGradiant{0.7568f, 0.7254f, 0.545f};

} // namespace orlivane::Constant
