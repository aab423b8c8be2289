#pragma once

namespace orlivane {

/// What hits a cell.
enum class SkillType {
    None,      ///< a match, a neighbour or a special's blast
    Pang,      ///< the pick axe
    VLine,     ///< the line carpet's column sweep
    HLine,     ///< the line carpet's row sweep
    ColorBomb, ///< two colour bombs together
};

} // namespace orlivane
