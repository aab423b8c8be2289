/*
 * Replaces the shipped stages by ones parsed from a short text, boots the game into them, and
 * reads the goals and blocks back for checks. The tables are filled before "start" is played. The
 * readers look into the live in-game screen, so they need a stage in play.
 */
#include "StageTest.h"

#include "core/services/ProviderScreens.h"
#include "engine/ui/Label.h"
#include "screens/field/FieldUI.h"
#include "stages/StageReader.h"

#include <fmt/core.h>

namespace orlivane {

void StageTest::Define(const std::string& text) {
    MapTable maps;
    StageTable stages;
    for (const Stage& stage : ReadStages(text, "test")) {
        stages.Add(stage.row);
        for (const MapData& map : stage.maps)
            maps.Add(map);
    }
    tables.Define(std::move(maps), std::move(stages));
}

std::string StageTest::StageText(int number, const std::string& settings, const std::string& rows) {
    // Semicolons stand for line breaks, so several settings fit in one string. The rows directly
    // follow "map" and must bring their own first line break, as kSlates does.
    std::string text =
        fmt::format("stage {};moves 20;score 1000;colours R Y G B;{};map{}", number, settings, rows);
    std::ranges::replace(text, ';', '\n');
    return text;
}

void StageTest::Begin(const std::string& settings, const std::string& rows) {
    Define(StageText(12, settings, rows));
    Play("start 12; settle");
}

void StageTest::SettlePastAdvert() {
    Play("settle");
    // A stage may settle without an advert, and a tap on its close button would then find nothing.
    if (ProviderScreens::Instance().AwaitsAnswer())
        Play("tap BtnAdvertClose; settle");
}

Object& StageTest::Field(std::string_view path) {
    return Manager().mFieldUI->Owner().Child(path);
}

std::vector<std::string> StageTest::ShownGoals() {
    std::vector<std::string> counts;
    for (const Object* entry : Field("Top/TopBar/Mission/Grid").Children())
        counts.push_back(entry->Get<Label>("Label").Text() +
                         (entry->Child("CheckIcon").IsActive() ? "done" : ""));
    return counts;
}

int StageTest::CountSpecials(SBlockType special) {
    return static_cast<int>(std::ranges::count(Manager().Blocks(), special, &BlockData::mSType));
}

} // namespace orlivane
