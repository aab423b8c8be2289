/*
 * Turns a saved game into JSON text and back. Parsing is all or nothing: the values are read into
 * locals first, and the result is filled only when all of them have passed. Text writes the same
 * keys that Parse reads, so the two have to change together.
 */
#include "core/services/CloudSave.h"

#include "core/Constant.h"
#include "platform/Json.h"
#include "platform/Numbers.h"

#include <climits>
#include <span>

namespace orlivane {
namespace {

constexpr int kMostStars = 3;

// Both bounds are included: with a highest of 3, "3" passes and "4" gives nothing.
std::optional<int> NumberOf(const Json& value, int lowest, int highest) {
    const auto number = ParseNumber<int>(TextOf(value));
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

// One bad entry rejects the whole list, but an empty list is valid and gives an empty vector.
std::optional<std::vector<int>> CountsOf(const Json& list, int highest) {
    if (!list.is_array())
        return std::nullopt;
    std::vector<int> counts;
    for (const Json& value : list) {
        const auto count = NumberOf(value, 0, highest);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

std::vector<std::string> TextsOf(std::span<const int> counts) {
    std::vector<std::string> texts;
    for (const int count : counts)
        texts.push_back(std::to_string(count));
    return texts;
}

} // namespace

std::optional<CloudSave> CloudSave::Parse(std::string_view text) {
    const Json json = ParseJsonObject(text).value_or(Json());
    const std::string id = TextOf(FieldOf(json, "ID"));
    const auto stage = NumberOf(FieldOf(json, "Stage"), 0, Constant::MaxStage);
    const auto coin = NumberOf(FieldOf(json, "Coin"), 0, INT_MAX);
    const auto advert = NumberOf(FieldOf(json, "ADTime"), INT_MIN, INT_MAX);
    const auto attend = DateTime::Parse(TextOf(FieldOf(json, "AttendTime")));
    const auto counts = CountsOf(FieldOf(json, "ItemCount"), INT_MAX);
    const auto best = CountsOf(FieldOf(json, "StarValue"), kMostStars);

    CloudSave save;
    // The size check also protects the copy below: a fourth count would be written past the end of
    // the three-slot array.
    if (id.empty() || !stage || !coin || !advert || !attend || !counts ||
        counts->size() != save.items.size() || !best)
        return std::nullopt;
    save = {id, *stage, *coin, *advert, *attend, {}, *best};
    std::ranges::copy(*counts, save.items.begin());
    return save;
}

std::string CloudSave::Text() const {
    return WriteJson({
        {"ID", playerId},
        {"Stage", std::to_string(clearLevel)},
        {"Coin", std::to_string(coins)},
        {"ADTime", std::to_string(adTime)},
        {"AttendTime", std::to_string(attendTime.ticks)},
        {"ItemCount", TextsOf(items)},
        {"StarValue", TextsOf(stars)},
    });
}

} // namespace orlivane
