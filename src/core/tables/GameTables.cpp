/*
 * Answers message lookups in the run's language and loads the tables over several frames, yielding
 * after each. Messages of every language come first, then maps, then stages.
 */
#include "core/tables/GameTables.h"

#include "core/tables/Tables.h"
#include "core/text/LM.h"

namespace orlivane {

GameTables::GameTables(Tables& tables, LanguageType language)
    : meCurLanguageType(language), mCountryStr(LM::GetLanguageTypeStr(language)), mTables(tables) {}

std::string GameTables::GetMessageStr(std::string_view Id) const {
    return mTables.Messages(meCurLanguageType).Get(Id);
}

Routine GameTables::LoadData() {
    for (const Language& language : kLanguages) {
        mTables.Messages(language.type);
        co_await NextFrame();
    }
    mMapTable = &mTables.Maps();
    co_await NextFrame();
    mStageTable = &mTables.Stages();
    miMaxStageNo = mStageTable->Count();
    co_await NextFrame();
    // Set last, so that whoever sees it finds both tables and the stage count in place.
    CompliteLoad = true;
}

} // namespace orlivane
