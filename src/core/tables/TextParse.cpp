/*
 * Walks one string by three offsets: the start of the next row, the current field and the end of
 * the row. NextRow sets them and Field advances within them, so NextRow must return true before a
 * field is read.
 */
#include "core/tables/TextParse.h"

#include "engine/base/FatalError.h"

#include <algorithm>
#include <charconv>

namespace orlivane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

TextParse::TextParse(std::string tableName, std::string text)
    : mTableName(std::move(tableName)),
      mText(std::move(text)),
      mNextRow(mText.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

bool TextParse::NextRow() {
    if (mNextRow >= mText.size())
        return false;
    mField = mRowEnd = mNextRow;
    while (mRowEnd < mText.size() && mText[mRowEnd] != '\n' && mText[mRowEnd] != '\r')
        ++mRowEnd;
    // In "a\r\nb" the first row ends at 1 and the next starts at 3. The last row ends at 4 and
    // leaves 5, past the size, hence the >= above.
    mNextRow = mRowEnd + (mText.compare(mRowEnd, 2, "\r\n") == 0 ? 2 : 1);
    ++mRowNumber;
    return true;
}

std::string_view TextParse::Field() {
    if (!HasField())
        Fail("too few fields");
    const std::size_t start = mField;
    while (mField < mRowEnd && mText[mField] != '\t')
        ++mField;
    // Stepping over the tab puts mField past mRowEnd after the last field; a trailing tab leaves
    // one more, empty field.
    return {mText.data() + start, mField++ - start};
}

std::string TextParse::Text() {
    std::string text(Field());
    std::ranges::replace(text, '|', '\n');
    return text;
}

int TextParse::ToInt(std::string_view field) const {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // Comparing `stop` rejects "12a"; an empty field or an overflow sets `error`.
    if (error != std::errc() || stop != end)
        Fail(fmt::format("\"{}\" is not a whole number", field));
    return value;
}

int TextParse::ToInt(std::string_view field, int first, int last, std::string_view what) const {
    const int value = ToInt(field);
    if (value < first || value > last)
        Fail(fmt::format("{} is not {}", value, what));
    return value;
}

void TextParse::FailAt(int rowNumber, std::string_view problem) const {
    throw FatalError("Table/{}, row {}: {}", mTableName, rowNumber, problem);
}

} // namespace orlivane
