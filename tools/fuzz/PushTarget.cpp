/*
 * Checks that a push inbox gets past a damaged message file. Each try puts a spoilt and a sound
 * file into a temporary folder, steps an inbox over it, and compares the senders heard with the
 * files left there.
 */
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "fuzz/Target.h"
#include "platform/push/PushInbox.h"
#include "platform/store/PlayerFiles.h"

namespace orlivane {

namespace {

constexpr const char* kMessages[]{
    R"({"from":"support","data":{"gold":"100","note":"Thank you"}})",
    R"({"gold":250,"tags":[1,{"a":null}]})",
};

/// A spoilt file in the inbox, and a sound one behind it.
class PushTarget final : public Target {
public:
    bool Try(Mutator& mutator) override {
        const TempFolder folder;
        WriteFile(folder.Path() / "1.json", mutator.Spoil(mutator.Pick(kMessages)));
        WriteFile(folder.Path() / "2.json", R"({"from":"last"})");

        PushInbox inbox(folder.Path());
        std::vector<std::string> senders;
        inbox.Listen({}, [&senders](const PushMessage& message) { senders.push_back(message.from); });
        // Goes on well past the first look, so that a file delivered twice would show up as a
        // sender too many.
        for (int step = 0; step < 3 * PushInbox::kStepsBetweenLooks; ++step)
            inbox.Step();

        const std::size_t rejected = ListPlayerFiles(folder.Path(), ".rejected").size();
        Require(senders.size() + rejected == 2 && ListPlayerFiles(folder.Path(), ".json").empty(),
                "each file arrives once or is set aside");
        // 2.json is written unspoilt, so its sender has to arrive whatever became of 1.json, and
        // after it.
        Require(senders.back() == "last", "a bad file holds up no other");
        return rejected == 0;
    }
};

} // namespace

std::unique_ptr<Target> MakePushTarget() {
    return std::make_unique<PushTarget>();
}

} // namespace orlivane
