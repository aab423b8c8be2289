/*
 * Fills an optional on the first request for a table and returns a reference to that same object
 * from then on. Loading the stages loads the maps first, because stage rows are checked against
 * them.
 */
#include "core/tables/Tables.h"

#include "engine/data/Resources.h"

namespace orlivane {

namespace {

std::vector<std::filesystem::path> Folders(const Resources& resources,
                                           const std::filesystem::path& replacements) {
    const std::filesystem::path shipped = resources.Folder() / "Table";
    // An empty path must stay out of the list: joined with a file name, it would search the
    // working directory.
    return replacements.empty() ? std::vector{shipped} : std::vector{replacements, shipped};
}

template <class Table, class... Sources>
Table Load(TextParse rows, const Sources&... sources) {
    Table table;
    table.SetData(std::move(rows), sources...);
    return table;
}

} // namespace

Tables::Tables(const Resources& resources, const std::filesystem::path& replacements)
    : mFiles(Folders(resources, replacements)) {}

const MessageTable& Tables::Messages(LanguageType language) {
    std::optional<MessageTable>& table = mMessages[static_cast<std::size_t>(language)];
    if (!table)
        table = Load<MessageTable>(mFiles.LoadFile(LanguageOf(language).table));
    return *table;
}

const MapTable& Tables::Maps() {
    if (!mMaps)
        mMaps = Load<MapTable>(mFiles.LoadFile("MapData_Kor"), mFiles);
    return *mMaps;
}

const StageTable& Tables::Stages() {
    if (!mStages)
        mStages = Load<StageTable>(mFiles.LoadFile("StageData_Kor"), Maps());
    return *mStages;
}

// With both optionals filled, the getters read no file. Pointers to rows of the replaced tables
// dangle.
void Tables::Define(MapTable maps, StageTable stages) {
    mMaps = std::move(maps);
    mStages = std::move(stages);
}

} // namespace orlivane
