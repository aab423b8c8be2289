/*
 * Stages five films on making special gems and on swapping them together. The layouts hold the 5
 * by 5 opening boards and the films their timed steps, with cells numbered 0 to 24 row by row from
 * the top left. Each special is made by a Merge into the swapped cell and later moved by a second
 * Swap, so the blast starts from the cell it was moved to. The cells a blast clears are listed by
 * hand and in order of distance where it sweeps, and they must agree with the picture drawn by the
 * blast step.
 */
#include "tutorial/topics/Topics.h"

#include "tutorial/film/Steps.h"

namespace orlivane::film {

/// Four in a row make a line gem, which a second match fires.
Layout Setting_LineBomb() {
    return {
        Blocks({"Purple Purple Green  Purple Blue",
                "Yellow Green  Blue   Yellow Yellow",
                "Blue   Blue   Red    Blue   Purple",
                "Purple Blue   Yellow Blue   Red",
                "Red    Purple Green  Yellow Red"}),
        Entering({{20, "Purple"}, {21, "Yellow"}, {23, "Green"}}),
        Finger(7),
    };
}

// The merged gem stays in 12, so column 2 does not fall while columns 0, 1 and 3 each drop one
// row. Moved to 17, it joins the blues in 16 and 18 and fires along its column. The clears follow
// the sweep at 0.05 seconds a cell: 12 and 22 first, then 7, then 2.
Film Progress_LineBomb() {
    return {
        {0.50f, Swap(7, 12)},
        {1.00f, Merge({10, 11, 13}, 12, "BlueVertical")},
        {1.20f, Fall({{0, 5}, {1, 6}, {3, 8}, {5, 10}, {6, 11}, {8, 13}}, 0.3f)},
        {1.20f, Enter({{20, 0}, {21, 1}, {23, 3}}, 0.4f)},
        {1.90f, Swap(12, 17)},
        {2.20f, Clear({16, 17, 18})},
        {2.20f, LineBlast(17, Axis::Column, "BlueVertical")},
        {2.25f, Clear({12, 22})},
        {2.30f, Clear({7})},
        {2.35f, Clear({2})},
        {3.85f, Restart()},
    };
}

/// An L of five makes a bomb, which a second match sets off.
Layout Setting_BombPang() {
    return {
        Blocks({"Purple Green  Blue   Yellow Green",
                "Red    Green  Blue   Green  Red",
                "Blue   Blue   Purple Blue   Yellow",
                "Yellow Blue   Red    Blue   Purple",
                "Red    Purple Yellow Green  Purple"}),
        Entering({{17, "Purple"}, {20, "Purple"}, {21, "Yellow"}, {22, "Red"}}),
        Finger(13),
    };
}

// The swap completes blue both in 2, 7, 12 and in 10, 11, 12, and the shared cell 12 takes the
// bomb. Set off in 17, it clears each cell within two steps counted along rows and columns, such
// as 7, 13 and 19. 16 and 18 are missing from the second list because the match has already
// cleared them.
Film Progress_BombPang() {
    return {
        {0.50f, Swap(13, 12)},
        {1.00f, Merge({2, 7, 10, 11}, 12, "BlueFrame")},
        {1.30f, Fall({{0, 5}, {1, 6}, {5, 10}, {6, 11}}, 0.3f)},
        {1.30f, Enter({{20, 0}, {21, 1}}, 0.3f)},
        {1.30f, Enter({{17, 2}, {22, 7}}, 0.4f)},
        {2.00f, Swap(12, 17)},
        {2.30f, Clear({16, 17, 18})},
        {2.35f, BombBlast(17)},
        {2.35f, Clear({7, 11, 12, 13, 15, 19, 21, 22, 23})},
        {3.85f, Restart()},
    };
}

/// Five in a row make a colour bomb, which takes every gem of the colour it is swapped with.
Layout Setting_ColorBomb() {
    return {
        Blocks({"Purple Green  Purple Yellow Green",
                "Red    Green  Blue   Green  Red",
                "Blue   Blue   Purple Blue   Blue",
                "Yellow Yellow Purple Yellow Purple",
                "Red    Purple Yellow Green  Purple"}),
        Entering({{20, "Purple"}, {21, "Yellow"}, {23, "Yellow"}, {24, "Red"}}),
        Finger(7),
    };
}

// The beam targets are the purples as they lie after the refill, not in the layout: 7 comes from
// the first swap, 5 fell from 0, and 0 holds the purple entering under key 20. The partner in 12
// is purple too, but it is removed together with the bomb and gets no beam. A colour changed in
// the layout or in Entering changes this list.
Film Progress_Colorbomb() {
    return {
        {0.50f, Swap(7, 12)},
        {1.00f, Merge({10, 11, 13, 14}, 12, "ColorBomb")},
        {1.50f, Fall({{0, 5}, {1, 6}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {8, 13}, {9, 14}}, 0.3f)},
        {1.50f, Enter({{20, 0}, {21, 1}, {23, 3}, {24, 4}}, 0.4f)},
        {2.00f, Swap(12, 17)},
        {2.30f, Remove({12, 17})},
        {2.40f, Beams(17, {0, 2, 5, 7, 19, 21, 24}, BlockType::PurpleBlock)},
        {4.20f, EndBeams()},
        {4.20f, Clear({5, 2, 7, 19, 21, 24})},
        {4.20f, Remove({0})},
        {5.70f, Restart()},
    };
}

/// Two line gems clear a cross.
Layout Setting_LineLineBomb() {
    // No Entering is needed, since the film restarts before anything falls.
    return {
        Blocks({"Green  Green          Blue           Yellow Red",
                "Green  Red            Red            Blue   Red",
                "Purple YellowVertical BlueHorizontal Purple Yellow",
                "Purple Blue           Yellow         Blue   Purple",
                "Green  Yellow         Green          Purple Yellow"}),
        Finger(11),
    };
}

// The dragged yellow gem ends in 12, so both blasts start there and both are yellow, although its
// partner is blue. That partner, now in 11, goes with the nearest cells.
Film Progress_LineLInePang() {
    return {
        {0.50f, Swap(11, 12)},
        {0.80f, Remove({12})},
        {0.85f, LineBlast(12, Axis::Column, "YellowVertical")},
        {0.85f, LineBlast(12, Axis::Row, "YellowHorizontal")},
        {0.90f, Clear({7, 11, 13, 17})},
        {0.90f, Effect({12}, BlockType::YellowBlock)},
        {0.95f, Clear({2, 10, 14, 22})},
        {2.45f, Restart()},
    };
}

/// A line gem and a bomb clear three rows, and then three columns.
Layout Setting_LineBombPang() {
    return {
        Blocks({"Green  Red    Yellow      Red       Purple",
                "Green  Blue   Yellow      Red       Green",
                "Yellow Green  RedVertical BlueFrame Green",
                "Blue   Red    Blue        Green     Blue",
                "Green  Blue   Yellow      Red       Red"}),
        Finger(13),
    };
}

// The wide blast is placed, grown and launched once for each axis, with 12 as its centre. The row
// pass empties rows 1 to 3, the inner columns first, so the column pass has only 1, 2, 3 and 21,
// 22, 23 left to clear.
Film Progress_LineBombPang() {
    return {
        {0.50f, Swap(13, 12)},
        {0.80f, Remove({12, 13})},
        {0.85f, PlaceWideBlast(12, Axis::Row)},
        {1.00f, GrowWideBlast(Axis::Row)},
        {1.55f, LaunchWideBlast(Axis::Row)},
        {1.60f, Clear({7, 17, 6, 11, 16, 8, 18})},
        {1.65f, Clear({5, 10, 15, 9, 14, 19})},
        {1.90f, PlaceWideBlast(12, Axis::Column)},
        {2.40f, GrowWideBlast(Axis::Column)},
        {2.95f, LaunchWideBlast(Axis::Column)},
        {3.05f, Clear({1, 2, 3, 21, 22, 23})},
        {4.45f, Restart()},
    };
}

} // namespace orlivane::film
