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
    return found == mMessageDataDic.end() ? std::string() : found->second;
}

} // namespace orlivane
