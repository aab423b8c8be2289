/*
 * Records events as JSON lines at the end of a file in the player's folder. The public calls pass
 * their kind, name and parameters to Append, which builds the line, has MakeRoomFor create the
 * folder or trim the file, and then writes.
 */
#include "platform/analytics/EventLog.h"

#include "platform/Json.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerFiles.h"

namespace orlivane {

EventLog::EventLog(const Device& device) : mDevice(device), mFile(device.PlayerFolder() / "events.jsonl") {}

void EventLog::Activate(std::function<void()> done) {
    Append("activate", "app", {});
    // Runs before Activate returns, as a file needs no time to get ready.
    if (done)
        done();
}

void EventLog::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    Append("app", name, parameters);
}

void EventLog::LogEvent(std::string_view name, const std::optional<EventParameter>& parameter) {
    Append("event", name, parameter ? EventParameters{*parameter} : EventParameters{});
}

void EventLog::Append(std::string_view kind, std::string_view name, const EventParameters& parameters) const {
    OrderedJson values = OrderedJson::object();
    // A key given twice keeps its later value.
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.key] = value; }, parameter.value);
    const std::string line =
        WriteJson({{"time", mDevice.Now().Text()}, {"kind", kind}, {"name", name}, {"parameters", values}}) +
        '\n';

    MakeRoomFor(line.size());
    AppendToPlayerFile(mFile, line);
}

void EventLog::MakeRoomFor(std::size_t size) const {
    std::error_code error;
    const auto used = std::filesystem::file_size(mFile, error);
    // The size can't be read while the file doesn't exist, so this is where its folder gets made.
    if (error) {
        std::filesystem::create_directories(mFile.parent_path(), error);
    } else if (used + size > kLargestFile) {
        const std::string lines = ReadPlayerFile(mFile).value_or("");
        // Cutting at the first line end past the middle keeps the remaining lines whole: in
        // 500,000 bytes the search starts at 250,000. With no line end there, the file is emptied.
        const std::size_t cut = lines.find('\n', lines.size() / 2);
        ReplacePlayerFile(mFile, cut == std::string::npos ? "" : lines.substr(cut + 1));
    }
}

} // namespace orlivane
