#pragma once

#include "core/tables/MapTable.h"
#include "core/tables/StageTable.h"
#include "core/text/LanguageType.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class Tables;

/// A run's tables and its language.
class GameTables {
public:
    /// The text of a message in the run's language; empty if there is no such id.
    std::string GetMessageStr(std::string_view Id) const;

    const LanguageType meCurLanguageType;
    /// The language's country code, such as "En".
    const std::string mCountryStr;

    /// Every table is loaded; until then the three members below are empty.
    bool CompliteLoad = false;
    const MapTable* mMapTable = nullptr;
    const StageTable* mStageTable = nullptr;
    int miMaxStageNo = 0;

protected:
    GameTables(Tables& tables, LanguageType language);

    /// One table a step, so that the logo keeps moving.
    Routine LoadData();

private:
    Tables& mTables;
};

} // namespace orlivane
