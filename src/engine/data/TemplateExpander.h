#pragma once

#include "engine/data/Data.h"

#include <functional>
#include <optional>

namespace orlivane {

/// Works off `params`, `use`, `with`, `repeat` and `each` (docs/assets.md), leaving a plain tree of objects.
class TemplateExpander {
public:
    /// Gives a template as it stands in its file, or null if there is none at that path.
    using Source = std::function<const Data*(const std::string& path)>;

    explicit TemplateExpander(Source source) : mSource(std::move(source)) {}

    /// The root object of a file, with `arguments` in place of the defaults of its `params`.
    Data Expand(Data file, const Data& arguments = {});

private:
    Data ExpandObject(Data object);
    Data ExpandUse(const Data& path, const Data& arguments);
    void ExpandChildren(Data& children);

    static std::vector<Data> Multiply(Data object);
    static std::vector<Data> Counters(const Data& repeat);
    static void Substitute(Data& value, const Data& arguments);
    static void SubstituteInText(Data& value, const Data& arguments);
    static void Merge(Data& base, Data overlay);
    static void MergeChildren(Data& base, Data overlay);
    static Data* Entry(Data& map, std::string_view key);
    static std::optional<Data> Take(Data& map, std::string_view key);
    static Data Number(const Data& place, std::string key, float value);

    Source mSource;
    std::vector<std::string> mInUse;
};

} // namespace orlivane
