#pragma once

#include <nlohmann/json.hpp>

#include <optional>

// Reading JSON that comes from outside, where anything may be missing or of the wrong type. Nothing here
// throws. The library is slow to compile, so only source files include this.

namespace orlivane {

using Json = nlohmann::json;
/// For writing: keeps keys in the order they were set.
using OrderedJson = nlohmann::ordered_json;

/// Nothing unless the text is one JSON object.
std::optional<Json> ParseJsonObject(std::string_view text);

/// Null if the key is missing, or `object` is no object.
const Json& FieldOf(const Json& object, std::string_view key);

/// Empty for anything but a string.
std::string TextOf(const Json& value);

/// Nothing for anything but a whole number that fits.
std::optional<int> IntOf(const Json& value);

/// Compact text, with any bytes that aren't UTF-8 replaced.
std::string WriteJson(const OrderedJson& value);

} // namespace orlivane
