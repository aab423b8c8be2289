/*
 * Writes the request bodies and reads the server's answers into typed records. The three Parse
 * functions share ParseResponse, which checks the object and its result, then lets a small
 * function fill in the fields of that one answer. A record that comes back may still hold a
 * refusal, so callers have to test result as well.
 */
#include "core/services/ServerRecords.h"

#include "platform/Json.h"

namespace orlivane {
namespace {

// The callers name Response explicitly, because it cannot be deduced from a lambda. Those lambdas
// must capture nothing, or they would not convert to this plain function pointer.
template <class Response>
std::optional<Response> ParseResponse(std::string_view body, void (*readFields)(const Json&, Response&)) {
    const auto json = ParseJsonObject(body);
    if (!json)
        return std::nullopt;
    const Json& field = FieldOf(*json, "result");
    // {} counts as success, {"result": 2402} gives 2402, and {"result": "x"} gives no record at
    // all.
    const auto result = field.is_null() ? ResponseObject::kSuccess : IntOf(field);
    if (!result)
        return std::nullopt;

    Response response;
    response.result = *result;
    readFields(*json, response);
    return response;
}

} // namespace

std::string RequestBody(const std::string& packageName) {
    return WriteJson({{"packageName", packageName}});
}

std::string RequestBody(const std::string& packageName, const std::string& csName) {
    return WriteJson({{"packageName", packageName}, {"csName", csName}});
}

std::optional<ResponseConfig> ResponseConfig::Parse(std::string_view body) {
    return ParseResponse<ResponseConfig>(body, [](const Json& json, ResponseConfig& config) {
        config.bannerUID = IntOf(FieldOf(json, "bannerUID")).value_or(0);
        config.bannerName = TextOf(FieldOf(json, "bannerName"));
        config.androidUrl = TextOf(FieldOf(json, "androidUrl"));
        config.bannerImage = TextOf(FieldOf(json, "bannerImage"));
    });
}

std::optional<ResponseCsNameCreate> ResponseCsNameCreate::Parse(std::string_view body) {
    return ParseResponse<ResponseCsNameCreate>(body, [](const Json& json, ResponseCsNameCreate& created) {
        created.csName = TextOf(FieldOf(json, "csName"));
    });
}

std::optional<ResponseCsReward> ResponseCsReward::Parse(std::string_view body) {
    return ParseResponse<ResponseCsReward>(body, [](const Json& json, ResponseCsReward& granted) {
        const Json& list = FieldOf(json, "rewards");
        // A missing or malformed list leaves the rewards empty, and the answer itself stays valid.
        if (!list.is_array())
            return;
        // An entry with a flaw is kept with defaults and does not spoil the others: {"type":
        // "coin"} becomes a coin reward of 0.
        for (const Json& reward : list)
            granted.rewards.push_back(
                {TextOf(FieldOf(reward, "type")), IntOf(FieldOf(reward, "value")).value_or(0)});
    });
}

} // namespace orlivane
