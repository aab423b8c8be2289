/*
 * Stages seven short films about things a player collects, each as a pair: Setting gives the
 * opening 5 by 5 board and Progress the timed steps played on it. Cells are numbered row by row
 * from the top left, 0 to 24, so the cell below n is n + 5. The steps name cells, with every
 * match, fall and hit worked out by hand, so a colour changed in a layout must be followed through
 * the whole film. Times are seconds from the start and never decrease within a film, and Restart
 * comes last.
 */
#include "tutorial/topics/Topics.h"

#include "tutorial/film/Steps.h"

namespace orlivane::film {

/// A relic is collected when it falls to the arrows.
Layout Setting_Artifact() {
    // The relic starts in cell 7, right above the three cells the film clears, and cell 22 is one
    // of the marked goals, so a single fall brings it home. The keys given to Entering are the
    // ones Enter later uses as its sources.
    return {
        Blocks({"Red    Green  Yellow     Blue   Blue",
                "Yellow Red    Artifact_A Purple Purple",
                "Red    Green  Blue       Yellow Green",
                "Purple Purple Green      Blue   Red",
                "Yellow Red    Blue       Yellow Green"}),
        GoalMarkers({20, 21, 22, 23, 24}),
        Entering({{12, "Red"}, {17, "Yellow"}, {22, "Green"}}),
        Finger(18),
    };
}

Film Progress_Artifact() {
    return {
        {0.50f, Swap(18, 17)},
        {0.85f, Clear({12, 17, 22})},
        {1.20f, Fall({{2, 17}, {7, 22}}, 0.5f)},
        {1.20f, Enter({{12, 2}, {17, 7}, {22, 12}}, 0.5f)},
        {1.75f, RaiseArtifact(22, 12)},
        {4.25f, Restart()},
    };
}

/// Each cell of a match that touches the gold box knocks a piece out.
Layout Setting_Stage51() {
    // The dots keep 6, 7, 11 and 12 free of blocks for the box, which is placed by its top left
    // cell.
    return {
        Blocks({"Purple Blue   Red    Blue   Green",
                "Blue   .      .      Green  Red",
                "Purple .      .      Green  Red",
                "Green  Purple Purple Yellow Purple",
                "Green  Blue   Green  Green  Yellow"}),
        GoldBox(6),
        Entering({{13, "Blue"}, {18, "Purple"}, {23, "Purple"}}),
        Finger(23),
    };
}

// The pieces follow from which cleared cells border the box. In the first match 8 and 13 do and 18
// does not, which gives pieces 0 and 1. The second is a purple L in which 8, 13, 16 and 17 touch
// it and the corner 18 does not, which gives 2 to 5. The purples at 8 and 13 come from Entering,
// so the L depends on those two colours.
Film Progress_Stage51() {
    return {
        {0.50f, Swap(23, 18)},
        {1.00f, Clear({8, 13, 18})},
        {1.00f, GoldBarMove(6, {0, 1})},
        {3.00f, Fall({{3, 18}}, 0.5f)},
        {3.00f, Enter({{13, 3}, {18, 8}, {23, 13}}, 0.5f)},
        {3.65f, Swap(19, 18)},
        {4.15f, Clear({8, 13, 16, 17, 18})},
        {4.15f, GoldBarMove(6, {2, 3, 4, 5})},
        {6.65f, Restart()},
    };
}

/// Each bag next to a match gives a coin, again and again.
Layout Setting_Stage86() {
    return {
        Blocks({"Purple Blue   Purple    Yellow Green",
                "Red    Red    Bag_Close Red    Purple",
                "Purple Green  Bag_Close Purple Blue",
                "Green  Red    Bag_Close Purple Red",
                "Blue   Green  Yellow    Red    Green"}),
        Entering({{13, "Blue"}, {18, "Blue"}, {23, "Green"}}),
        Finger(9),
    };
}

// The green of 15 completes 11, 16 and 21 in the second match. Only 11 and 16 lie beside a bag, so
// just coins 1 and 2 fly then, from 12 and 17, while the first match borders all three bags.
Film Progress_Stage86() {
    return {
        {0.50f, Swap(9, 8)},
        {1.00f, Clear({8, 13, 18})},
        {1.00f, OpenBags({7, 12, 17})},
        {1.00f, BagCoinMove(0, 7)},
        {1.00f, BagCoinMove(1, 12)},
        {1.00f, BagCoinMove(2, 17)},
        {1.05f, Fall({{3, 18}}, 0.6f)},
        {1.05f, Enter({{13, 3}, {18, 8}, {23, 13}}, 0.6f)},
        {2.55f, Swap(15, 16)},
        {3.05f, Clear({11, 16, 21})},
        {3.05f, OpenBags({7, 12, 17})},
        {3.05f, BagCoinMove(1, 12)},
        {3.05f, BagCoinMove(2, 17)},
        {4.55f, Restart()},
    };
}

/// A compass floats away once its ice is broken.
Layout Setting_Stage111() {
    // The yellows entering under the keys 18 and 23 are there to meet the yellow already in 18 and
    // make the second match without a swap.
    return {
        Blocks({"Purple Blue   Purple  Purple Green",
                "Red    Red    Compass Red    Purple",
                "Purple Green  Compass Purple Blue",
                "Green  Red    Compass Yellow Red",
                "Blue   Green  Yellow  Red    Green"}),
        FrontTiles({7, 12, 17}, "IceLv1"),
        Entering({{13, "Blue"}, {17, "Red"}, {18, "Yellow"}, {22, "Green"}, {23, "Yellow"}}),
        Finger(9),
    };
}

// The first match borders the compasses in 7 and 12 but not the one in 17, which keeps its ice.
// The refill puts yellow in 8 and 13 above the yellow in 18, and that chance match frees the last
// compass. Each fall takes 0.2 seconds a row, so the slowest one ends at 2.25, just before the
// clear at 2.30.
Film Progress_Stage111() {
    return {
        {0.50f, Swap(9, 8)},
        {0.85f, Clear({3, 8, 13})},
        {0.85f, Break({7, 12}, Layer::FrontTile, TileType::BlindLv1)},
        {0.85f, BlockFloatMove({7, 12})},
        {1.65f, Fall({{2, 12}}, 0.4f)},
        {1.65f, Enter({{17, 2}, {22, 7}}, 0.4f)},
        {1.65f, Enter({{13, 3}, {18, 8}, {23, 13}}, 0.6f)},
        {2.30f, Clear({8, 13, 18})},
        {2.30f, Break({17}, Layer::FrontTile, TileType::BlindLv1)},
        {2.30f, BlockFloatMove({17})},
        {4.80f, Restart()},
    };
}

/// Only an open cave gives up its treasure, and the doors change after every move.
Layout Setting_Stage146() {
    // Two Caves calls are needed because each gives one state to its cells; the middle cave starts
    // shut.
    return {
        Blocks({"Yellow Blue   Red    Yellow Green",
                "Green  Purple Yellow Red    Yellow",
                "Red    .      .      .      Blue",
                "Purple Green  Blue   Yellow Blue",
                "Blue   Green  Yellow Red    Green"}),
        Caves({11, 13}, TileType::Cave_Open),
        Caves({12}, TileType::Cave_Close),
        Entering({{12, "Green"}, {13, "Purple"}, {17, "Purple"}, {18, "Yellow"}, {19, "Green"}, {22, "Green"}, {23, "Green"}, {24, "Red"}}),
        Finger(3),
    };
}

// Three moves empty the caves from right to left. The first match lies above 12 and 13, but 12 is
// shut, so only 13 gives way and a red drops into it. The doors then change, the second match
// releases 12, and another red lands there. With 11 open again, the red swapped into 14 joins the
// reds in 12 and 13, and that match borders 11.
Film Progress_Stage146() {
    return {
        {0.50f, Swap(3, 8)},
        {0.85f, Clear({7, 8, 9})},
        {0.85f, ReleaseCave(13)},
        {1.65f, Fall({{2, 7}, {4, 9}}, 0.2f)},
        {1.65f, Fall({{3, 13}}, 0.4f)},
        {1.65f, Enter({{22, 2}, {24, 4}}, 0.2f)},
        {1.65f, Enter({{18, 3}, {23, 8}}, 0.4f)},
        {2.10f, DoorMove(TileType::Cave_Open, 12)},
        {2.10f, DoorMove(TileType::Cave_Close, 11)},
        {3.45f, Swap(7, 2)},
        {3.80f, Clear({7, 8, 9})},
        {3.80f, ReleaseCave(12)},
        {4.60f, Fall({{3, 8}, {4, 9}}, 0.2f)},
        {4.60f, Fall({{2, 12}}, 0.4f)},
        {4.60f, Enter({{19, 4}}, 0.2f)},
        {4.60f, Enter({{12, 2}, {17, 7}, {13, 3}}, 0.6f)},
        {5.05f, DoorMove(TileType::Cave_Open, 11)},
        {6.40f, Swap(14, 9)},
        {6.75f, Clear({12, 13, 14})},
        {6.75f, ReleaseCave(11)},
        {9.25f, Restart()},
    };
}

/// One match uncorks a bottle, and a second takes its letter.
Layout Setting_Stage191() {
    return {
        Blocks({"Yellow Blue        Red         Yellow      Purple",
                "Yellow Green       Yellow      Green       Yellow",
                "Red    Letter_Lock Letter_Lock Letter_Lock Blue",
                "Purple Green       Blue        Yellow      Blue",
                "Red    Red         Yellow      Green       Purple"}),
        Entering({{22, "Green"}, {23, "Purple"}, {24, "Red"}}),
        Finger(3),
    };
}

// A match in 7, 8 and 9 lies above the bottles in 12 and 13 but not above 11. The second match is
// one cell further left, in 6, 7 and 8, so it uncorks 11 for the first time while 12 and 13 take
// their second hit and float away.
Film Progress_Stage191() {
    return {
        {0.50f, Swap(3, 8)},
        {0.85f, Clear({7, 8, 9})},
        {0.85f, Break({12, 13}, Layer::Block, BlockType::Letter_Unlock, "Letter_Unlock")},
        {1.65f, Fall({{2, 7}, {3, 8}, {4, 9}}, 0.2f)},
        {1.65f, Enter({{22, 2}, {23, 3}, {24, 4}}, 0.2f)},
        {3.00f, Swap(7, 2)},
        {3.35f, Clear({6, 7, 8})},
        {3.35f, Break({11}, Layer::Block, BlockType::Letter_Unlock, "Letter_Unlock")},
        {3.35f, Break({12, 13}, Layer::Block, BlockType::Letter_Lock, "Letter_Open")},
        {3.35f, BlockFloatMove({12, 13})},
        {5.85f, Restart()},
    };
}

/// A match lights a crystal ball; the next move takes it, or lets it go dark.
Layout Setting_Marble() {
    return {
        Blocks({"Yellow Blue      Red        Yellow     Purple",
                "Yellow Green     Yellow     Green      Yellow",
                "Red    Marble_On Marble_Off Marble_Off Blue",
                "Purple Green     Blue       Yellow     Blue",
                "Red    Red       Yellow     Green      Purple"}),
        Entering({{22, "Green"}, {23, "Purple"}, {24, "Red"}}),
        Finger(3),
    };
}

// The board differs from the bottle stage only in its middle row, and the moves are the same. The
// first match lights 12 and 13, and the ball in 11, lit but not touched, goes dark through Become.
// The second match touches all three, so 11 lights anew while the other two are taken.
Film Progress_Marble() {
    return {
        {0.50f, Swap(3, 8)},
        {0.85f, Clear({7, 8, 9})},
        {0.85f, Break({12, 13}, Layer::Block, BlockType::Marble_Off, "Marble_On")},
        {0.85f, Become({11}, "Marble_Off")},
        {1.65f, Fall({{2, 7}, {3, 8}, {4, 9}}, 0.2f)},
        {1.65f, Enter({{22, 2}, {23, 3}, {24, 4}}, 0.2f)},
        {3.00f, Swap(7, 2)},
        {3.35f, Clear({6, 7, 8})},
        {3.35f, Break({11}, Layer::Block, BlockType::Marble_Off, "Marble_On")},
        {3.35f, Break({12, 13}, Layer::Block, BlockType::Marble_On, "Marble_On")},
        {3.35f, BlockFloatMove({12, 13})},
        {5.85f, Restart()},
    };
}

} // namespace orlivane::film
