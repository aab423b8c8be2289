/*
 * Turns YAML text into a tree of Data values and reads typed values out of it. DataParser copies
 * the nodes into the tree, giving each its file and line, and the As specialisations then parse
 * the stored text on demand. Lookups mark the entries they touch, and RejectUnreadKeys relies on
 * those marks, so it has to run after the readers are done. Failures surface as a FatalError with
 * file and line.
 */
#include "engine/data/Data.h"

#include "engine/base/FatalError.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>

namespace orlivane {

class DataParser {
public:
    // The name is held once and shared by every value converted, so each can report its file even
    // after the parser is gone.
    explicit DataParser(const std::string& fileName) : mFile(std::make_shared<std::string>(fileName)) {}

    /// A key with nothing after it is an empty map, so that `Collider:` is a component with all its defaults.
    Data Convert(const YAML::Node& node) const {
        Data data;
        data.mFile = mFile;
        data.mLine = std::max(node.Mark().line, 0) + 1; // an empty file has no place, but is a line long
        if (node.IsScalar()) {
            data.mKind = Data::Kind::Text;
            data.mText = node.Scalar();
        } else if (node.IsSequence()) {
            data.mKind = Data::Kind::List;
            for (const YAML::Node& item : node)
                data.mItems.push_back(Convert(item));
        } else {
            // A null node has no entries to visit, so it keeps the default kind, which is a map.
            for (const auto& entry : node)
                AddEntry(data, entry.first, entry.second);
        }
        return data;
    }

private:
    void AddEntry(Data& map, const YAML::Node& key, const YAML::Node& value) const {
        Data entry = Convert(value);
        entry.mKey = key.Scalar();
        // Errors about an entry point at its key, even if the value starts on a later line.
        entry.mLine = key.Mark().line + 1;
        if (std::ranges::count(map.mItems, entry.mKey, &Data::mKey) > 0)
            entry.Fail(fmt::format("\"{}\" is given twice", entry.mKey));
        map.mItems.push_back(std::move(entry));
    }

    std::shared_ptr<const std::string> mFile;
};

namespace {

// Accepts the text only if the number uses all of it: "12px" stops at the p and is refused, as is
// an empty text. from_chars ignores the locale and skips no leading spaces.
template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return DataParser(fileName).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw FatalError("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
}

const std::vector<Data>& Data::Items() const {
    if (IsText())
        Fail("expected a list or a map");
    // Walking a map counts as asking for each of its keys, but not for the keys nested inside
    // their values.
    for (const Data& item : mItems)
        item.mRead = true;
    return mItems;
}

const Data* Data::Find(std::string_view key) const {
    if (!IsMap())
        Fail("expected a map");
    for (const Data& item : mItems) {
        if (item.mKey == key) {
            item.mRead = true;
            return &item;
        }
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    if (const Data* value = Find(key))
        return *value;
    // Fail is declared noreturn, so no value need follow it.
    Fail(fmt::format("\"{}\" is missing", key));
}

const std::string& Data::Text() const {
    if (!IsText())
        Fail("expected a single value");
    return mText;
}

template <>
bool Data::As() const {
    return OneOf<bool>({{"true", true}, {"false", false}});
}

template <>
int Data::As() const {
    int value = 0;
    if (!ParseWhole(Text(), value))
        Fail(fmt::format("\"{}\" is not a whole number", mText));
    return value;
}

template <>
float Data::As() const {
    float value = 0;
    if (!ParseWhole(Text(), value))
        Fail(fmt::format("\"{}\" is not a number", mText));
    return value;
}

template <>
std::string Data::As() const {
    return Text();
}

template <>
Vec2 Data::As() const {
    // One number serves for both axes: "2" gives (2, 2).
    if (IsText())
        return Vec2{As<float>()};
    if (!IsList() || mItems.size() != 2)
        Fail("expected [x, y]");
    return {mItems[0].As<float>(), mItems[1].As<float>()};
}

template <>
Color Data::As() const {
    std::uint32_t rgba = 0;
    // The length is checked first because the hex parse alone would take shorter texts such as
    // "fff".
    if ((Text().size() != 6 && mText.size() != 8) || !ParseWhole(mText, rgba, 16))
        Fail(fmt::format("\"{}\" is not a colour (rrggbb or rrggbbaa)", mText));
    // Six digits get an opaque alpha in the lowest byte: "ff8000" becomes 0xff8000ff, which reads
    // as red 1, green about 0.5, blue 0 and alpha 1.
    if (mText.size() == 6)
        rgba = rgba << 8 | 0xff;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void Data::RejectUnreadKeys() const {
    for (const Data& item : mItems) {
        // List items have no keys, so they are not checked themselves, only searched for maps
        // further down.
        if (IsMap() && !item.mRead)
            item.Fail(fmt::format("unknown key \"{}\"", item.mKey));
        item.RejectUnreadKeys();
    }
}

void Data::Fail(std::string_view problem) const {
    throw FatalError("{}:{}: {}", *mFile, mLine, problem);
}

} // namespace orlivane
