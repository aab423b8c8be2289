/*
 * Keeps the messages of one table by id, with their layout marks already turned into what the
 * typesetter reads. Lookups return a copy, and ids that aren't found are noted.
 */
#include "core/tables/MessageTable.h"

#include "core/tables/TextParse.h"
#include "engine/text/Typesetter.h"

namespace orlivane {

namespace {

void Replace(std::string& text, std::string_view mark, std::string_view with) {
    // The search goes on after the inserted text, so a replacement is never searched again.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

/// `[n]` breaks the line, and `[[` and `]]` hold a term between them on one line.
std::string WithLineBreaks(std::string text) {
    Replace(text, "[n]", "\n");
    Replace(text, "[[", kKeepWhole);
    Replace(text, "]]", kKeepWhole);
    return text;
}

} // namespace

void MessageTable::SetData(TextParse rows) {
    while (rows.NextRow()) {
        // Read in its own statement because the id comes first in the row, and the order of
        // evaluating arguments is not fixed.
        std::string id = rows.Text();
        // The first row of an id wins.
        mMessageDataDic.try_emplace(std::move(id), WithLineBreaks(rows.Text()));
    }
}

std::string MessageTable::Get(std::string_view Id) const {
    const auto found = mMessageDataDic.find(Id);
    if (found != mMessageDataDic.end())
        return found->second;
    mMissed.emplace(Id);
    return {};
}

std::vector<std::string> MessageTable::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, text] : mMessageDataDic)
        ids.push_back(id);
    return ids;
}

} // namespace orlivane
