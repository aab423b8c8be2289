#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orlivane {

class TextParse;

/// The texts of one language.
class MessageTable {
public:
    /// The first row of an id wins.
    void SetData(TextParse rows);

    /// The text, each "[n]" a line break; empty if there is no such id.
    std::string Get(std::string_view Id) const;

    /// Every id, in order.
    std::vector<std::string> Ids() const;
    /// The ids that were asked for and are not there. The player only sees an empty label, so this is how a
    /// test tells.
    const std::set<std::string, std::less<>>& Missed() const { return mMissed; }

private:
    std::map<std::string, std::string, std::less<>> mMessageDataDic;
    mutable std::set<std::string, std::less<>> mMissed;
};

} // namespace orlivane
