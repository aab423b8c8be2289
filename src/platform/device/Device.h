#pragma once

#include "platform/device/DateTime.h"

#include <filesystem>

namespace orlivane {

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual DateTime Now() const = 0;
    /// A tag such as "en", "pt-BR" or "zh-TW"; empty if the system names no language.
    virtual std::string Language() const = 0;
    /// Whether there is any network at all.
    virtual bool IsReachable() const = 0;
    /// Hands a whole address to the system. Check one that came from outside with IsWebLink first.
    virtual void OpenLink(const std::string& address) = 0;
    /// Where the player's files live. It need not exist yet.
    virtual std::filesystem::path PlayerFolder() const = 0;
};

} // namespace orlivane
