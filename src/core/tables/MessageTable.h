#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orlivane {

class TextParse;

/// The texts of one language.
class MessageTable {
public:
    /// The first row of an id wins.
    void SetData(TextParse rows);

    /// The text, each "[n]" a line break; empty if there is no such id.
    std::string Get(std::string_view Id) const;

private:
    std::map<std::string, std::string, std::less<>> mMessageDataDic;
};

} // namespace orlivane
