/*
 * Declares the tutorial topics and the lookup that finds one by stage number. A caller asks
 * TopicOf for a stage, checks the result for null, and then calls layout for the opening board and
 * film for the steps played on it. The functions below are visible here so that the table in
 * Topics.cpp can point to them.
 */
#pragma once

#include "tutorial/film/Film.h"

namespace orlivane::film {

/// What a stage teaches. Its description is the message "Tutorial <stage>".
struct Topic {
    // The key of the lookup, and also the number in the message name.
    int stage;
    // Pointers to functions, so a board is built only when it is called for, and anew on each
    // call.
    Layout (*layout)();
    // Its steps refer to cells of the board that layout gives, so the two must come from the same
    // topic.
    Film (*film)();
};

/// Null for a stage with no tutorial.
const Topic* TopicOf(int stage);

// Floors.cpp
Layout Setting_BSlate();
Film Progress_BSlate();
Layout Setting_Stage41();
Film Progress_Stage41();
Layout Setting_Stage66();
Film Progress_Stage66();
Layout Setting_Extend();
Film Progress_Extend();

// Specials.cpp
Layout Setting_LineBomb();
Film Progress_LineBomb();
Layout Setting_BombPang();
Film Progress_BombPang();
Layout Setting_ColorBomb();
Film Progress_Colorbomb();
Layout Setting_LineLineBomb();
Film Progress_LineLInePang();
Layout Setting_LineBombPang();
Film Progress_LineBombPang();

// Obstacles.cpp
Layout Setting_Disblock();
Film Progress_Disblock();
Layout Setting_Stage18();
Film Progress_Stage18();
Layout Setting_Stage21();
Film Progress_Stage21();
Layout Setting_Stage31();
Film Progress_Stage31();
Layout Setting_Stage251();
Film Progress_Stage251();
Layout Setting_ColorFSlate();
Film Progress_ColorFSlate();
Layout Setting_Prison();
Film Progress_Prison();

// Prizes.cpp
Layout Setting_Artifact();
Film Progress_Artifact();
Layout Setting_Stage51();
Film Progress_Stage51();
Layout Setting_Stage86();
Film Progress_Stage86();
Layout Setting_Stage111();
Film Progress_Stage111();
Layout Setting_Stage146();
Film Progress_Stage146();
Layout Setting_Stage191();
Film Progress_Stage191();
Layout Setting_Marble();
Film Progress_Marble();

} // namespace orlivane::film
