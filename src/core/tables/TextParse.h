#pragma once

#include <string>
#include <string_view>

namespace orlivane {

/// Reads the text of a table, row by row and field by field. Fields are separated by tabs. Every misreading
/// is a FatalError that names the table and the row.
class TextParse {
public:
    TextParse(std::string tableName, std::string text);

    /// Moves to the next row; false when there is none.
    bool NextRow();
    bool HasField() const { return mField <= mRowEnd; }

    /// The next field as it stands in the table. It lasts as long as this reader.
    std::string_view Field();
    /// The next field, each "|" a line break.
    std::string Text();
    int Int() { return ToInt(Field()); }
    int Int(int first, int last, std::string_view what) { return ToInt(Field(), first, last, what); }

    int ToInt(std::string_view field) const;
    /// A number from `first` to `last`; `what` says what it should have been, as in "a tile".
    int ToInt(std::string_view field, int first, int last, std::string_view what) const;

    int RowNumber() const { return mRowNumber; }
    [[noreturn]] void Fail(std::string_view problem) const { FailAt(mRowNumber, problem); }
    [[noreturn]] void FailAt(int rowNumber, std::string_view problem) const;

private:
    std::string mTableName;
    std::string mText;
    std::size_t mNextRow = 0;
    std::size_t mField = 1;
    std::size_t mRowEnd = 0;
    int mRowNumber = 0;
};

} // namespace orlivane
