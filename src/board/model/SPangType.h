#pragma once

namespace orlivane {

/// The combined blast that a swap sets off. ColorBomb is a colour bomb with a plain block.
enum class SPangType { None, LineX2, LineBomb, BombX2, LineColorBomb, BombColorBomb, ColorBomb, ColorBombX2 };

} // namespace orlivane
