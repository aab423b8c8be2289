#pragma once

namespace orlivane {

class Object;

// Swells and wobbles that give weight to what happens. Each is a set of tweens of the object's scale.

/// A cover that has just spread; it lasts kMissionFlinchSeconds.
void FlinchMissionObj(Object& object);
inline constexpr float kMissionFlinchSeconds = 0.5f;
/// A bomb about to go off. It ends at twice its size.
void FlinchBlockBombpang(Object& object);
/// A line blast about to go off.
void FlinchBlockScaleDouble(Object& object);
/// A newborn special.
void FlinchBlockScaleSBlock(Object& object);
/// The throb of two bombs that have grown into one; it lasts kDoubleBombFlinchSeconds.
void FlinchBlockScaleBombBombPang(Object& object);
inline constexpr float kDoubleBombFlinchSeconds = 0.6f;

} // namespace orlivane
