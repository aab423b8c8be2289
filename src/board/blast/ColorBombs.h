#pragma once

#include "board/Concern.h"
#include "core/kinds/SBlockType.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

enum class Ease;
class BlockData;
class Tween;

/// The colour bomb: beams reach every block of one colour, and then those go off. No block goes back to the
/// pool while it runs, so it can keep pointers to them, dead or alive.
class ColorBombs : public Concern {
public:
    using Concern::Concern;

    /// Fires a block whose `mType` already holds the blast's colour. The targets become `stype` first, unless
    /// that is None.
    void ColorBombPang(BlockData& bomb, SBlockType stype);
    /// Fires a line or a bomb as a colour bomb that makes every block of its colour a special like itself.
    void CombineColorBombPang(BlockData& special);

    /// Starts a colour bomb's charge: it holds the board, and its picture spins and swells to `scale` in its
    /// place. The caller hides that picture and releases the board.
    Object& ChargeColorBomb(BlockData& bomb, float scale, float seconds, Ease ease);
    /// Scales a pooled picture, for no longer than the stage lasts.
    Tween& ScalePicture(Object& picture, float from, float to, float seconds);
    /// Veska's orb lets go of the power it has gathered.
    void ReleaseAura();
    /// And goes dark a moment later.
    void FadeAura();

private:
    struct Volley {
        BlockData* bomb;
        /// What the targets become.
        SBlockType stype;
        /// It spreads jewel tiles: before each target dies, or else after.
        bool jewel = false;
        bool spreadsAfter = false;
        std::vector<BlockData*> targets{};
        std::vector<Object*> beams{};
    };

    Routine Co_ColorBombPang(Volley volley);
    Routine CastBeams(Volley& volley);
    void Mark(Volley& volley, BlockData& target);
    Routine Detonate(const Volley& volley);
    void Strike(const Volley& volley, BlockData& target);
    void ColorBombPangEnd(BlockData& bomb);
};

} // namespace orlivane
