#pragma once

#include "board/model/Direction.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace orlivane {

class CellData;
class Sprite;

/// A pooled picture of a line or bomb blast. It hits nothing and holds nothing: the blast times its own hits.
/// Each launch starts at a world position, names the picture after the cell of the blast, as PangBlock_3x5 or
/// PangBomb_3x5, and the picture goes back to its pool by itself.
class PangBlock final : public Component {
public:
    struct Launch {
        BlockType type = BlockType::None;
        SBlockType sType = SBlockType::None;
        Vec2 from{0};
        /// The cell of the blast.
        int iX = 0;
        int iY = 0;
        Direction dir = Direction::None;
        float delay = 0;
        /// It stands in for the special during the delay, and throbs.
        bool throbs = false;
        /// It plays the line blast's sound as it leaves.
        bool sounds = false;
    };

    bool IsIdle() const { return mIdle; }

    /// Shoots the special's sprite off the board.
    void Run(const Launch& launch);
    /// Swells into a band three cells wide, in the block's colour, and shoots off.
    void LingBombPangRun(const Launch& launch);
    /// Shows the bomb on its cell for one step.
    void RunBomb(BlockType type, SBlockType sType, const CellData& cell);
    /// Back to the pool at once.
    void Finish();

private:
    void OnCreate() override;
    void Begin(Vec2 at, std::string_view kind, int iX, int iY);

    Sprite* mImgBase = nullptr;
    /// Null but for a line blast.
    Object* mTrail = nullptr;
    bool mIdle = true;
};

} // namespace orlivane
