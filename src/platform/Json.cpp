/*
 * Moves JSON in and out of the program without throwing: a failed parse yields a discarded value,
 * which is no object, and a missing field yields one shared null, so the readers can be applied to
 * a lookup without a test in between.
 */
#include "platform/Json.h"

#include "platform/Numbers.h"

namespace orlivane {

std::optional<Json> ParseJsonObject(std::string_view text) {
    Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

const Json& FieldOf(const Json& object, std::string_view key) {
    static const Json kMissing;
    const auto found = object.find(key);
    return found == object.end() ? kMissing : *found;
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<int> IntOf(const Json& value) {
    // Going through the text lets ParseNumber refuse what doesn't fit: 3000000000 gives nothing,
    // where get<int> would wrap it.
    return value.is_number_integer() ? ParseNumber<int>(value.dump()) : std::nullopt;
}

std::string WriteJson(const OrderedJson& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, OrderedJson::error_handler_t::replace);
}

} // namespace orlivane
