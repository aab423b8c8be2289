/*
 * Describes seven films about obstacles, as pairs of layout and cues. Each starts with a Swap that
 * lines up three gems, then clears them and changes what stands beside or on them by an explicit
 * list of cells. Where columns refill, a newcomer's number modulo 5 is its column, and the higher
 * number ends lower: 11, 16 and 21 enter at 1, 6 and 11.
 */
#include "tutorial/topics/Topics.h"

#include "tutorial/film/Steps.h"

namespace orlivane::film {

/// A match breaks the pots next to it.
Layout Setting_Disblock() {
    return {
        Blocks({"Green  DisBlock DisBlock DisBlock Red",
                "Green  DisBlock DisBlock DisBlock Red",
                "Blue   Blue     DisBlock Blue     Yellow",
                "Purple Blue     Yellow   Red      Purple",
                "Green  Yellow   Green    Purple   Yellow"}),
        Entering({{16, "Blue"}, {17, "Purple"}, {20, "Purple"}, {21, "Green"}, {22, "Red"}, {23, "Green"}}),
        Finger(13),
    };
}

// The swap puts a blue on 12 and its pot on 13, so the pots beside the match are 6, 7 and 13.
// Columns 0 and 3 lose one block each and drop one cell; columns 1 and 2 lose two, so they drop
// two cells and get two newcomers each.
Film Progress_Disblock() {
    return {
        {0.50f, Swap(13, 12)},
        {0.85f, Clear({10, 11, 12})},
        {0.85f, Break({6, 7, 13}, Layer::Block, BlockType::DisBLv01)},
        {1.30f, Fall({{0, 5}, {5, 10}, {3, 8}, {8, 13}}, 0.3f)},
        {1.30f, Fall({{1, 11}, {2, 12}}, 0.5f)},
        {1.30f, Enter({{20, 0}, {23, 3}}, 0.3f)},
        {1.30f, Enter({{16, 1}, {21, 6}, {17, 2}, {22, 7}}, 0.5f)},
        {2.80f, Restart()},
    };
}

/// A match breaks the stones next to it, and gems fall into their cells.
Layout Setting_Stage18() {
    return {
        Blocks({"Purple Red       Blue      Green     Yellow",
                "Yellow Blue      Purple    Purple    Red",
                "Purple FSlateLv1 FSlateLv1 FSlateLv1 Purple",
                "Red    Purple    Red       Red       Yellow",
                "Green  Blue      Red       Green     Yellow"}),
        Entering({{17, "Yellow"}, {18, "Blue"}, {22, "Green"}, {23, "Red"}, {24, "Yellow"}}),
        Finger(14),
    };
}

// Purple reaches 9 beside 7 and 8. The stones under 7 and 8 break, while 11 touches no matched
// cell and stays. They are laid as blocks, hence the block layer with a tile kind.
Film Progress_Stage18() {
    return {
        {0.50f, Swap(14, 9)},
        {0.85f, Clear({7, 8, 9})},
        {0.85f, Break({12, 13}, Layer::Block, TileType::FSlateLv1)},
        {1.20f, Fall({{2, 12}, {3, 13}}, 0.5f)},
        {1.20f, Fall({{4, 9}}, 0.3f)},
        {1.20f, Enter({{17, 2}, {18, 3}, {22, 7}, {23, 8}}, 0.5f)},
        {1.20f, Enter({{24, 4}}, 0.3f)},
        {2.70f, Restart()},
    };
}

/// A match lights the torches next to it.
Layout Setting_Stage21() {
    return {
        Blocks({"Red    Purple Green     Purple Purple",
                "Purple Blue   Torch_Off Blue   Yellow",
                "Blue   Yellow Torch_Off Green  Purple",
                "Purple Blue   Torch_Off Blue   Yellow",
                "Red    Red    Yellow    Purple Red"}),
        Entering({{11, "Green"}, {16, "Red"}, {21, "Red"}}),
        Finger(10),
    };
}

// Blue moves to 11 and matches 6 and 16. The torches change by Become, not Break, as they stay on
// the board and show no effect. The gem on 1 drops three cells to 16.
Film Progress_Stage21() {
    return {
        {0.50f, Swap(10, 11)},
        {1.00f, Clear({6, 11, 16})},
        {1.00f, Become({7, 12, 17}, "Torch_On")},
        {1.35f, Fall({{1, 16}}, 0.4f)},
        {1.35f, Enter({{11, 1}, {16, 6}, {21, 11}}, 0.5f)},
        {3.85f, Restart()},
    };
}

/// A match breaks the ice next to it.
Layout Setting_Stage31() {
    return {
        Blocks({"Red    Purple Green  Purple Purple",
                "Purple Blue   Purple Blue   Yellow",
                "Blue   Yellow Red    Green  Purple",
                "Purple Blue   Yellow Blue   Yellow",
                "Red    Red    Yellow Purple Red"}),
        FrontTiles({7, 12, 17}, "IceLv1"),
        Entering({{11, "Green"}, {16, "Red"}, {21, "Red"}}),
        Finger(10),
    };
}

// The ice is a front tile, so the gems under it stay and column 2 needs no fall. Its sprite is
// IceLv1 but the effect's kind is BlindLv1.
Film Progress_Stage31() {
    return {
        {0.50f, Swap(10, 11)},
        {1.00f, Clear({6, 11, 16})},
        {1.00f, Break({7, 12, 17}, Layer::FrontTile, TileType::BlindLv1)},
        {1.35f, Fall({{1, 16}}, 0.4f)},
        {1.35f, Enter({{11, 1}, {16, 6}, {21, 11}}, 0.5f)},
        {3.85f, Restart()},
    };
}

/// A coloured pot breaks only beside a match of its own colour.
Layout Setting_Stage251() {
    return {
        Blocks({"Purple Blue   Purple          Purple Green",
                "Red    Red    DisBlock_Purple Red    Purple",
                "Purple Green  DisBlock_Yellow Purple Blue",
                "Green  Red    DisBlock_Red    Yellow Red",
                "Blue   Green  Yellow          Red    Green"}),
        Entering({{13, "Green"}, {18, "Yellow"}, {22, "Green"}, {23, "Yellow"}}),
        Finger(9),
    };
}

// Purple on 8 matches 3 and 13 and breaks only the purple pot on 7. The refill puts yellows on 8
// and 13 above the one on 18, and greens on 2 and 3 beside the one on 4. Both threes clear
// together, and the yellow pot on 12 breaks; the red one on 17 stays.
Film Progress_Stage251() {
    return {
        {0.50f, Swap(9, 8)},
        {0.85f, Clear({3, 8, 13})},
        {0.85f, Break({7}, Layer::Block, BlockType::DisColor_Purple)},
        {1.00f, Fall({{2, 7}}, 0.2f)},
        {1.00f, Enter({{22, 2}}, 0.2f)},
        {1.00f, Enter({{13, 3}, {18, 8}, {23, 13}}, 0.6f)},
        {1.75f, Clear({8, 13, 18, 2, 3, 4})},
        {1.75f, Break({12}, Layer::Block, BlockType::DisColor_Yellow)},
        {3.25f, Restart()},
    };
}

/// The same goes for coloured stones, in the same film.
Layout Setting_ColorFSlate() {
    return {
        Blocks({"Purple Blue   Purple        Purple Green",
                "Red    Red    FSlate_Purple Red    Purple",
                "Purple Green  FSlate_Yellow Purple Blue",
                "Green  Red    FSlate_Red    Yellow Red",
                "Blue   Green  Yellow        Red    Green"}),
        Entering({{13, "Green"}, {18, "Yellow"}, {22, "Green"}, {23, "Yellow"}}),
        Finger(9),
    };
}

Film Progress_ColorFSlate() {
    // The cues fit only while both layouts keep the same gems, cells and newcomers.
    return Progress_Stage251();
}

/// Caged gems take part in a match, which breaks their cages.
Layout Setting_Prison() {
    return {
        Blocks({"Yellow Blue   Red    Yellow Purple",
                "Yellow Green  Blue   Green  Yellow",
                "Red    Blue   Red    Blue   Red",
                "Purple Green  Blue   Yellow Blue",
                "Red    Red    Yellow Green  Purple"}),
        BackTiles({11, 13, 17}, "Prison_BG"),
        FrontTiles({11, 13, 17}, "Prison_Lv1"),
        Finger(7),
    };
}

// Blue goes to 12 between the caged blues on 11 and 13. The one on 17 is below the match but not
// in it, so its cage stays. A cage is two tiles, so front and back are both taken away.
Film Progress_Prison() {
    return {
        {0.50f, Swap(7, 12)},
        {0.85f, Clear({11, 12, 13})},
        {0.85f, Break({11, 13}, Layer::FrontTile, TileType::PrisonLv1)},
        {0.85f, BackTiles({11, 13}, "")},
        {3.35f, Restart()},
    };
}

} // namespace orlivane::film
