/*
 * Turns a data file that uses templates into a plain tree. Expand fills the parameters into the
 * texts, then ExpandObject works down through the children, copies the repeated ones and lays an
 * object over the template it uses, which goes through Expand in its turn. The instructions are
 * taken out of the tree as they are carried out. Between calls the class keeps just its source and
 * mInUse, the chain of templates now being expanded.
 */
#include "engine/data/TemplateExpander.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace orlivane {

namespace {

/// A `$name` or `$(name)` inside a text.
struct Placeholder {
    std::string_view name;
    std::size_t length;
};

// The text must start with `$`. Brackets set a name off from what follows: `$(i)b` gives the name
// `i` and length 4, while `$ib` gives `ib` and 3. A lone `$` or an unclosed bracket gives an empty
// name and length 1, so a search that steps on by the length still advances.
Placeholder PlaceholderAt(std::string_view text) {
    if (const auto close = text.find(')'); text.starts_with("$(") && close != std::string_view::npos)
        return {text.substr(2, close - 2), close + 1};
    std::size_t end = 1;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
        ++end;
    return {text.substr(1, end - 1), end};
}

} // namespace

Data TemplateExpander::Expand(Data file, const Data& arguments) {
    Data values = Take(file, "params").value_or(Data());
    for (const Data& argument : arguments.mItems) {
        // An argument may only replace a declared parameter, so a misspelt name fails instead of
        // being ignored.
        Data* value = Entry(values, argument.mKey);
        if (!value)
            argument.Fail(fmt::format("the template has no parameter \"{}\"", argument.mKey));
        *value = argument;
    }
    // This has to come before ExpandObject, so that parameters also reach the `use` and `with` of
    // the objects inside.
    Substitute(file, values);
    return ExpandObject(std::move(file));
}

Data TemplateExpander::ExpandObject(Data object) {
    if (Data* children = Entry(object, "children"))
        ExpandChildren(*children);

    const std::optional<Data> use = Take(object, "use");
    if (!use)
        return object;
    Data base = ExpandUse(*use, Take(object, "with").value_or(Data()));
    // Both sides are expanded by now, and where they clash the object's own entries win over the
    // template's.
    Merge(base, std::move(object));
    return base;
}

Data TemplateExpander::ExpandUse(const Data& path, const Data& arguments) {
    const Data* file = mSource(path.Text());
    if (!file)
        path.Fail(fmt::format("there is no template \"{}\"", path.mText));
    // Just the templates still being expanded are listed, so one may be used twice side by side,
    // but not within itself.
    if (std::ranges::count(mInUse, path.mText) > 0)
        path.Fail(fmt::format("\"{}\" uses itself", path.mText));

    mInUse.push_back(path.mText);
    // Expand works on a copy, which leaves the source's tree whole for the next use.
    Data expanded = Expand(*file, arguments);
    mInUse.pop_back();
    return expanded;
}

void TemplateExpander::ExpandChildren(Data& children) {
    if (!children.IsList())
        children.Fail("expected a list of objects");
    // The old items are moved out first, because the results go back into the same list, and a
    // child may give several copies or none.
    for (Data& child : std::exchange(children.mItems, {}))
        for (Data& copy : Multiply(std::move(child)))
            children.mItems.push_back(ExpandObject(std::move(copy)));
}

std::vector<Data> TemplateExpander::Multiply(Data object) {
    std::vector<Data> rows;
    if (const std::optional<Data> each = Take(object, "each"))
        rows = each->Items();
    else if (const std::optional<Data> repeat = Take(object, "repeat"))
        rows = Counters(*repeat);
    else
        return {std::move(object)};

    const std::optional<Data> step = Take(object, "step");
    std::vector<Data> copies;
    for (const Data& row : rows) {
        Data copy = object;
        Substitute(copy, row);
        if (step) {
            const std::optional<Data> first = Take(copy, "position");
            // The row is already filled in, so the first position may depend on it. From position
            // 10, 0 with step 5, 0, three rows land at x = 10, 15 and 20.
            const Vec2 at = (first ? first->As<Vec2>() : Vec2{0}) + step->As<Vec2>() * float(copies.size());
            Data& position = copy.mItems.emplace_back(*step);
            position.mKey = "position";
            position.mKind = Data::Kind::List;
            position.mItems = {Number(*step, "", at.x), Number(*step, "", at.y)};
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<Data> TemplateExpander::Counters(const Data& repeat) {
    std::vector<Data> rows;
    for (int i = 1; i <= repeat.As<int>(); ++i)
        rows.emplace_back().mItems.push_back(Number(repeat, "i", float(i)));
    return rows;
}

/// A placeholder that `arguments` lacks stays, for an inner `each` or `repeat` to fill.
void TemplateExpander::Substitute(Data& value, const Data& arguments) {
    if (value.IsText()) {
        SubstituteInText(value, arguments);
        return;
    }
    for (Data& item : value.mItems)
        Substitute(item, arguments);
}

void TemplateExpander::SubstituteInText(Data& value, const Data& arguments) {
    std::string& text = value.mText;
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const Placeholder placeholder = PlaceholderAt(std::string_view(text).substr(at));
        const Data* argument = arguments.Find(placeholder.name);
        if (!argument) {
            at += placeholder.length;
        } else if (placeholder.length == text.size()) {
            // A text that is nothing but the placeholder becomes the argument itself, which may be
            // a list or a map. It keeps its own key, since the argument's is the parameter's name.
            std::string key = std::move(value.mKey);
            value = *argument;
            value.mKey = std::move(key);
            value.mRead = false;
            return;
        } else {
            text.replace(at, placeholder.length, argument->Text());
            // Going on behind the inserted text keeps a `$` within the argument from being
            // expanded in this pass.
            at += argument->mText.size();
        }
    }
}

// Maps are merged entry by entry and `children` by name; anything else is replaced whole. With a =
// 1, b = 2 below and b = 3, c = 4 above, the result is a = 1, b = 3, c = 4.
void TemplateExpander::Merge(Data& base, Data overlay) {
    for (Data& entry : overlay.mItems) {
        Data* old = Entry(base, entry.mKey);
        if (!old)
            base.mItems.push_back(std::move(entry));
        else if (entry.mKey == "children")
            MergeChildren(*old, std::move(entry));
        else if (old->IsMap() && entry.IsMap())
            Merge(*old, std::move(entry));
        else
            *old = std::move(entry);
    }
}

void TemplateExpander::MergeChildren(Data& base, Data overlay) {
    // Only the children that were there at the start can be matched, so two new ones with the same
    // name both stay.
    const auto inherited = std::ssize(base.mItems);
    for (Data& child : overlay.mItems) {
        const auto name = child.Get<std::string>("name", "");
        // Worked out afresh for each child, as adding one may move the whole list in memory.
        const auto end = base.mItems.begin() + inherited;
        const auto namesake = std::find_if(base.mItems.begin(), end, [&](const Data& other) {
            return !name.empty() && other.Get<std::string>("name", "") == name;
        });
        if (namesake != end)
            Merge(*namesake, std::move(child));
        else
            base.mItems.push_back(std::move(child));
    }
}

// The pointer holds only until items are added to the map or removed from it.
Data* TemplateExpander::Entry(Data& map, std::string_view key) {
    if (!map.IsMap())
        map.Fail("expected a map");
    const auto entry = std::ranges::find(map.mItems, key, &Data::mKey);
    return entry == map.mItems.end() ? nullptr : &*entry;
}

std::optional<Data> TemplateExpander::Take(Data& map, std::string_view key) {
    Data* entry = Entry(map, key);
    if (!entry)
        return std::nullopt;
    Data taken = std::move(*entry);
    map.mItems.erase(map.mItems.begin() + (entry - map.mItems.data()));
    return taken;
}

Data TemplateExpander::Number(const Data& place, std::string key, float value) {
    Data number;
    number.mKind = Data::Kind::Text;
    number.mKey = std::move(key);
    number.mText = fmt::format("{}", value);
    number.mFile = place.mFile;
    number.mLine = place.mLine;
    return number;
}

} // namespace orlivane
