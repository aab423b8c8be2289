#pragma once

#include "platform/device/Device.h"

#include <vector>

namespace orlivane {

/// The real machine.
class SystemDevice final : public Device {
public:
    DateTime Now() const override;
    /// From LANGUAGE, LC_ALL or LANG, whether or not that locale is installed.
    std::string Language() const override;
    /// Loopback counts, since the request server may be on this machine.
    bool IsReachable() const override;
    void OpenLink(const std::string& address) override;
    /// $XDG_DATA_HOME/orlivane
    std::filesystem::path PlayerFolder() const override;

private:
    /// The processes that opened links, until their ends have been collected.
    std::vector<int> mOpeners;
};

} // namespace orlivane
