/*
 * Maps stage numbers to their tutorials through one fixed table. A lookup gives a pointer into
 * that table, which lives as long as the program, so callers neither free nor copy it.
 */
#include "tutorial/topics/Topics.h"

#include <algorithm>

namespace orlivane::film {

namespace {

// A row ties a stage to the two functions that must belong together, since the film acts on the
// cells of its own layout. The search is linear, so the rows need no order, but of two rows with
// the same stage only the first would be found.
constexpr Topic arrTutorialStageIndex[] = {
    {1, Setting_BSlate, Progress_BSlate},
    {2, Setting_LineBomb, Progress_LineBomb},
    {3, Setting_BombPang, Progress_BombPang},
    {4, Setting_ColorBomb, Progress_Colorbomb},
    {5, Setting_Disblock, Progress_Disblock},
    {6, Setting_LineLineBomb, Progress_LineLInePang},
    {7, Setting_LineBombPang, Progress_LineBombPang},
    {8, Setting_Artifact, Progress_Artifact},
    {18, Setting_Stage18, Progress_Stage18},
    {21, Setting_Stage21, Progress_Stage21},
    {31, Setting_Stage31, Progress_Stage31},
    {41, Setting_Stage41, Progress_Stage41},
    {51, Setting_Stage51, Progress_Stage51},
    {66, Setting_Stage66, Progress_Stage66},
    {86, Setting_Stage86, Progress_Stage86},
    {111, Setting_Stage111, Progress_Stage111},
    {146, Setting_Stage146, Progress_Stage146},
    {191, Setting_Stage191, Progress_Stage191},
    {251, Setting_Stage251, Progress_Stage251},
    {301, Setting_Extend, Progress_Extend},
    {351, Setting_Prison, Progress_Prison},
    {401, Setting_ColorFSlate, Progress_ColorFSlate},
    {451, Setting_Marble, Progress_Marble},
};

} // namespace

const Topic* TopicOf(int stage) {
    // Compares the stage member of each row, not whole rows.
    const Topic* topic = std::ranges::find(arrTutorialStageIndex, stage, &Topic::stage);
    return topic == std::end(arrTutorialStageIndex) ? nullptr : topic;
}

} // namespace orlivane::film
