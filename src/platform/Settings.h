#pragma once

#include <string>
#include <vector>

namespace orlivane {

/// One identifier for each kind of advert. A kind whose identifier is empty never loads.
struct AdvertUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string native;
};

struct Achievement {
    /// The clear level that earns it.
    int stage = 0;
    std::string id;
};

/// The settings of the build, which cmake/Settings.cmake describes. A new one holds the configured values.
struct Settings {
    Settings();

    std::string version;
    std::string tableKey;
    std::string tamperKey;
    bool showFrameTime = false;

    std::string serverAddress;
    std::string packageName;

    AdvertUnits advertUnits;
    AdvertUnits testAdvertUnits;
    bool useTestAdverts = false;

    std::string playerId;
    std::string savedGamesFolder;
    std::string leaderboard;
    /// In ascending order.
    std::vector<Achievement> achievements;

    // Each of these is for Platform::OpenLink.
    std::string privacyLinkKorean;
    std::string privacyLinkJapanese;
    std::string privacyLinkEnglish;
    std::string storeLink;
    std::string developerLink;
};

} // namespace orlivane
