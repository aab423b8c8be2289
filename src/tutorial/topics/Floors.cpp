/*
 * Describes four films about floors and edges, each as a pair: a layout that dresses the board and
 * the timed cues that play on it. The cues spell out the result of every match by hand, since
 * nothing here works out matches or falling. Colours, cells and newcomer numbers in a pair thus
 * depend on each other, and a change to one means tracing the film again.
 */
#include "tutorial/topics/Topics.h"

#include "tutorial/film/Steps.h"

namespace orlivane::film {

/// A match breaks the slabs under it.
Layout Setting_BSlate() {
    return {
        Blocks({"Green  Purple Red    Green  Red",
                "Green  Purple Blue   Blue   Green",
                "Blue   Red    Yellow Red    Yellow",
                "Blue   Green  Red    Green  Green",
                "Purple Purple Yellow Blue   Blue"}),
        BackTiles({11, 12, 13}, "BSlateLv1"),
        Entering({{21, "Yellow"}, {22, "Yellow"}, {23, "Purple"}}),
        Finger(12),
    };
}

// The swap brings the red of 17 to 12, between the reds of 11 and 13. It ends at 0.80 s, before
// the clear at 0.85 s; then columns 1 to 3 each drop one cell and take one newcomer.
Film Progress_BSlate() {
    return {
        {0.50f, Swap(12, 17)},
        {0.85f, Clear({11, 12, 13})},
        {0.85f, Break({11, 12, 13}, Layer::BackTile, TileType::BSlateLv1)},
        {0.95f, Fall({{1, 6}, {2, 7}, {3, 8}, {6, 11}, {7, 12}, {8, 13}}, 0.3f)},
        {0.95f, Enter({{21, 1}, {22, 2}, {23, 3}}, 0.4f)},
        {2.85f, Restart()},
    };
}

/// A match that covers the mosaic spreads it to all its cells.
Layout Setting_Stage41() {
    return {
        Blocks({"Red    Yellow Purple Blue   Purple",
                "Green  Red    Blue   Red    Yellow",
                "Red    Blue   Yellow Green  Purple",
                "Green  Purple Blue   Red    Yellow",
                "Red    Red    Yellow Purple Red"}),
        BackTiles({12}, "JewelTile"),
        Entering({{7, "Green"}, {12, "Yellow"}, {17, "Blue"}, {21, "Yellow"}, {22, "Red"}, {23, "Green"}}),
        Finger(11),
    };
}

// Blue goes to 12 and matches 7 and 17, so the tile spreads up and down. Column 2 then takes 12,
// 17 and 22, which is why its fourth newcomer is 7. The purple that fell from 2 to 17 matches 16
// and 18 after the second swap.
Film Progress_Stage41() {
    return {
        {0.50f, Swap(11, 12)},
        {0.85f, Clear({7, 12, 17})},
        {0.85f, BackTiles({7, 17}, "JewelTile")},
        {0.90f, Fall({{2, 17}}, 0.7f)},
        {0.90f, Enter({{12, 2}, {17, 7}, {22, 12}}, 0.7f)},
        {1.65f, Swap(23, 18)},
        {2.10f, Clear({16, 17, 18})},
        {2.10f, BackTiles({16, 18}, "JewelTile")},
        {2.15f, Fall({{1, 6}, {2, 7}, {3, 8}, {6, 11}, {7, 12}, {8, 13}, {11, 16}, {12, 17}, {13, 18}}, 0.3f)},
        {2.15f, Enter({{21, 1}, {23, 3}}, 0.3f)},
        {2.15f, Enter({{7, 2}}, 0.6f)},
        {4.65f, Restart()},
    };
}

/// Matches sweep the dust away, until the painting lies bare.
Layout Setting_Stage66() {
    return {
        Blocks({"Green  Yellow Yellow Green  Red",
                "Red    Yellow Red    Yellow Purple",
                "Red    Blue   Red    Purple Green",
                "Blue   Red    Green  Green  Purple",
                "Purple Purple Blue   Yellow Yellow"}),
        BackTiles(EveryCell(), "JewelDust_B"),
        Painting(12),
        Entering({{17, "Blue"}, {20, "Purple"}, {21, "Red"}, {22, "Green"}, {23, "Blue"}, {24, "Purple"}}),
        Finger(14),
    };
}

// The three clears bare 17 and 18, then 12, then 13, the four cells of the painting. The last
// needs no swap: the second fall brings yellows to 11 and 12 beside the one already on 13.
Film Progress_Stage66() {
    return {
        {0.50f, Swap(14, 19)},
        {0.85f, Clear({17, 18, 19})},
        {0.85f, BackTiles({17, 18, 19}, "")},
        {1.20f, Fall({{2, 7}, {3, 8}, {4, 9}, {7, 12}, {8, 13}, {9, 14}, {12, 17}, {13, 18}, {14, 19}}, 0.3f)},
        {1.20f, Enter({{22, 2}, {23, 3}, {24, 4}}, 0.5f)},
        {1.75f, Swap(16, 11)},
        {2.10f, Clear({10, 11, 12})},
        {2.10f, BackTiles({10, 11, 12}, "")},
        {2.45f, Fall({{0, 5}, {1, 6}, {2, 7}, {5, 10}, {6, 11}, {7, 12}}, 0.3f)},
        {2.45f, Enter({{20, 0}, {21, 1}, {17, 2}}, 0.5f)},
        {3.00f, Clear({11, 12, 13})},
        {3.00f, BackTiles({11, 12, 13}, "")},
        {3.15f, RevealPainting(12)},
        {5.65f, Restart()},
    };
}

/// A match at a marked edge opens the hidden cell behind it.
Layout Setting_Extend() {
    // The three dots are cells 11 to 13, the hole that HiddenCells makes.
    return {
        Blocks({"Yellow Blue   Red    Yellow Purple",
                "Yellow Red    Blue   Red    Yellow",
                "Red    .      .      .      Red",
                "Purple Green  Blue   Yellow Blue",
                "Red    Red    Yellow Green  Purple"}),
        HiddenCells(),
        Finger(2),
    };
}

// Red goes to 7 between 6 and 8, so 12, right below it, opens; 11 and 13 stay hidden.
Film Progress_Extend() {
    return {
        {0.50f, Swap(2, 7)},
        {0.85f, Clear({6, 7, 8})},
        {0.85f, OpenHiddenCell(12)},
        {3.35f, Restart()},
    };
}

} // namespace orlivane::film
