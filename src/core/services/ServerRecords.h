#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What goes to the request server and what comes back, each as one JSON object.
//
// Parse gives nothing for a body that is no object, or whose "result" is no whole number. Any other field
// that is missing or of the wrong type reads as 0 or empty, and so does a missing "result".

namespace orlivane {

/// The body of "config" and of "csNameCreate".
std::string RequestBody(const std::string& packageName);
/// The body of "csReward".
std::string RequestBody(const std::string& packageName, const std::string& csName);

struct ResponseObject {
    static constexpr int kSuccess = 0;
    static constexpr int kNothingToGrant = 2402;

    int result = kSuccess;
};

struct ResponseConfig : ResponseObject {
    /// 0 for no banner.
    int bannerUID = 0;
    std::string bannerName;
    std::string androidUrl;
    /// An image file, in base64.
    std::string bannerImage;

    static std::optional<ResponseConfig> Parse(std::string_view body);
};

struct ResponseCsNameCreate : ResponseObject {
    std::string csName;

    static std::optional<ResponseCsNameCreate> Parse(std::string_view body);
};

struct TypeValueObj {
    std::string type;
    int value = 0;
};

struct ResponseCsReward : ResponseObject {
    std::vector<TypeValueObj> rewards;

    static std::optional<ResponseCsReward> Parse(std::string_view body);
};

} // namespace orlivane
