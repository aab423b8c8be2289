#pragma once

#include "platform/push/Push.h"

#include <filesystem>
#include <set>

namespace orlivane {

/// Push messages from a folder. A "*.json" file dropped there arrives once, and is deleted:
///
///     {"from": "support", "data": {"gold": "100"}}
///
/// An object with no "data" is itself the data. A file that is no JSON object is renamed "*.rejected".
class PushInbox final : public Push {
public:
    static constexpr int kStepsBetweenLooks = 30;

    explicit PushInbox(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    bool CheckDependencies() override;
    void Listen(TokenHandler onToken, MessageHandler onMessage) override;
    void Step();

private:
    bool Deliver(const std::filesystem::path& file) const;

    std::filesystem::path mFolder;
    MessageHandler mOnMessage;
    int mStepsToNextLook = 0;
    /// Unreadable at the last look, perhaps because they were still being written.
    std::set<std::filesystem::path> mDoubtful;
};

} // namespace orlivane
