#include "core/tables/MessageTable.h"

#include "core/tables/TextParse.h"

namespace orlivane {

namespace {

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kMark = "[n]";
    for (auto at = text.find(kMark); at != text.npos; at = text.find(kMark, at))
        text.replace(at, kMark.size(), "\n");
    return text;
}

} // namespace

void MessageTable::SetData(TextParse rows) {
    while (rows.NextRow()) {
        std::string id = rows.Text();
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
