/*
 * Turns files dropped in a folder into push messages. Listen sets the handler and gives the
 * folder's path as the token; from then on Step looks into the folder at intervals and passes each
 * file to Deliver. A file that fails at two looks in a row is renamed out of the way.
 */
#include "platform/push/PushInbox.h"

#include "platform/Json.h"
#include "platform/store/PlayerFiles.h"

namespace orlivane {
namespace {

namespace fs = std::filesystem;

PushMessage MessageOf(const Json& json) {
    PushMessage message{.from = TextOf(FieldOf(json, "from"))};
    const Json& data = FieldOf(json, "data");
    // Without a "data" object the loop takes the whole object, "from" included. Numbers become
    // text: 100 gives "100".
    for (const auto& entry : (data.is_object() ? data : json).items())
        message.data[entry.key()] = entry.value().is_number() ? entry.value().dump() : TextOf(entry.value());
    return message;
}

} // namespace

bool PushInbox::CheckDependencies() {
    std::error_code error;
    fs::create_directories(mFolder, error);
    return !error;
}

void PushInbox::Listen(TokenHandler onToken, MessageHandler onMessage) {
    mOnMessage = std::move(onMessage);
    mStepsToNextLook = 0;
    if (onToken)
        onToken(mFolder.string());
}

void PushInbox::Step() {
    // From 0 the count drops to -1, so the first step after Listen looks at once; after that,
    // every 30th does.
    if (!mOnMessage || --mStepsToNextLook > 0)
        return;
    mStepsToNextLook = kStepsBetweenLooks;

    const std::set<fs::path> onLastChance = std::exchange(mDoubtful, {});
    for (const fs::path& file : ListPlayerFiles(mFolder, ".json")) {
        if (Deliver(file))
            continue;
        std::error_code ignored;
        if (onLastChance.contains(file))
            fs::rename(file, file.string() + ".rejected", ignored);
        else
            mDoubtful.insert(file);
    }
}

bool PushInbox::Deliver(const fs::path& file) const {
    const auto json = ParseJsonObject(ReadPlayerFile(file).value_or(""));
    // Deleted first: a file that stayed would arrive again and again.
    std::error_code ignored;
    // An unparsed file is left in place for another look, as the test stops before the removal.
    if (!json || !fs::remove(file, ignored))
        return false;
    mOnMessage(MessageOf(*json));
    return true;
}

} // namespace orlivane
