#pragma once

#include "core/tables/MapTable.h"
#include "core/tables/MessageTable.h"
#include "core/tables/StageTable.h"
#include "core/tables/TableFiles.h"
#include "core/text/LanguageType.h"

#include <optional>

namespace orlivane {

class Resources;

/// The game's tables. Each is read once, on first use; one that is missing or malformed is a FatalError. It
/// must outlive every run that uses it, and may serve several in turn.
class Tables {
public:
    /// The shipped tables, but for those that are in `replacements`.
    explicit Tables(const Resources& resources, const std::filesystem::path& replacements = {});

    const MessageTable& Messages(LanguageType language);
    const MapTable& Maps();
    const StageTable& Stages();

    /// Puts stages that are not in any file in the place of the shipped ones. Not while a run uses them.
    void Define(MapTable maps, StageTable stages);

private:
    TableFiles mFiles;
    std::array<std::optional<MessageTable>, kLanguages.size()> mMessages;
    std::optional<MapTable> mMaps;
    std::optional<StageTable> mStages;
};

} // namespace orlivane
