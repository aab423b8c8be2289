#pragma once

#include "engine/base/TempFolder.h"
#include "platform/device/Device.h"

#include <vector>

namespace orlivane {

/// A machine for tests and tools. It answers with its fields, so its calendar stands still until it is set,
/// and it only notes the links it is asked to open.
class ScriptedDevice final : public Device {
    TempFolder mThrowAwayFolder;

public:
    DateTime now = DateTime::From(2025, 3, 14, 12);
    std::string language = "en";
    bool reachable = true;
    std::filesystem::path folder = mThrowAwayFolder.Path();
    std::vector<std::string> openedLinks;

    DateTime Now() const override { return now; }
    std::string Language() const override { return language; }
    bool IsReachable() const override { return reachable; }
    void OpenLink(const std::string& address) override { openedLinks.push_back(address); }
    std::filesystem::path PlayerFolder() const override { return folder; }
};

} // namespace orlivane
