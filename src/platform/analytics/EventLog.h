#pragma once

#include "platform/analytics/Analytics.h"

#include <filesystem>

namespace orlivane {

class Device;

/// Analytics that stay on the machine, one JSON object a line:
///
///     {"time":"2025-03-14 12:00:00","kind":"app","name":"c_start","parameters":{"option1":"scene_title"}}
///
/// `kind` is "app", "event" or "activate". A full file loses its older half.
class EventLog final : public Analytics {
public:
    static constexpr std::size_t kLargestFile = 512 << 10;

    explicit EventLog(const Device& device);

    const std::filesystem::path& File() const { return mFile; }

    void Activate(std::function<void()> done) override;
    void LogAppEvent(std::string_view name, const EventParameters& parameters) override;
    void LogEvent(std::string_view name, const std::optional<EventParameter>& parameter) override;

private:
    void Append(std::string_view kind, std::string_view name, const EventParameters& parameters) const;
    void MakeRoomFor(std::size_t size) const;

    const Device& mDevice;
    std::filesystem::path mFile;
};

} // namespace orlivane
