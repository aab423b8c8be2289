#pragma once

#include "engine/base/Math.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orlivane {

/// A value from a scene or template file: a text, a list or a map. It knows its file and line, so every
/// misreading is a FatalError that points there.
class Data {
public:
    static Data Parse(const std::string& yaml, const std::string& fileName);

    bool IsText() const { return mKind == Kind::Text; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsMap() const { return mKind == Kind::Map; }

    /// The key under which a map holds this value.
    const std::string& Key() const { return mKey; }
    /// The values of a list or a map, in the file's order.
    const std::vector<Data>& Items() const;
    const Data* Find(std::string_view key) const;
    /// A value that must be there.
    const Data& operator[](std::string_view key) const;

    /// T is bool, int, float, std::string, Vec2 (`[x, y]`, or one number for both) or Color (`rrggbb`,
    /// `rrggbbaa`).
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Data* value = Find(key);
        return value ? value->As<T>() : fallback;
    }

    /// Leaves `into` alone when the key is absent.
    template <class T>
    void Read(std::string_view key, T& into) const {
        if (const Data* value = Find(key))
            into = value->As<T>();
    }

    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [name, choice] : choices)
            if (name == Text())
                return choice;
        Fail("\"" + Text() + "\" is not one of the choices");
    }

    /// A `T(const Data&)` built on first use and then shared by every instance of the template.
    template <class T>
    const T& Shared() const {
        if (!mShared)
            mShared = std::make_shared<T>(*this);
        return *static_cast<const T*>(mShared.get());
    }

    /// Fails on the first key, at any depth, that nothing has asked for: it is a slip of the pen.
    void RejectUnreadKeys() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataParser;
    friend class TemplateExpander;

    enum class Kind { Text, List, Map };

    const std::string& Text() const;

    Kind mKind = Kind::Map;
    std::string mKey;
    std::string mText;
    std::vector<Data> mItems;
    std::shared_ptr<const std::string> mFile;
    int mLine = 0;
    mutable bool mRead = false;
    mutable std::shared_ptr<const void> mShared;
};

// clang-format off
template <> bool Data::As() const;
template <> int Data::As() const;
template <> float Data::As() const;
template <> std::string Data::As() const;
template <> Vec2 Data::As() const;
template <> Color Data::As() const;
// clang-format on

} // namespace orlivane
