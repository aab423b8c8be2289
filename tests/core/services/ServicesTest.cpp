/*
 * Gives the service tests their eyes and hands: it steps the world, looks up what shows under the
 * "Services" object, sends taps and the back key through the input, and reads the event log. Popup
 * texts gather in one list for the whole test and are not cleared between checks.
 */
#include "services/ServicesTest.h"

#include "engine/input/Collider.h"
#include "engine/ui/Label.h"
#include "platform/Json.h"
#include "platform/analytics/EventLog.h"

#include <fstream>

namespace orlivane {

ServicesTest::ServicesTest(const PlatformOptions& options) : CoreTest(options) {
    ON_CALL(popups, ShowMsgPopup).WillByDefault(testing::WithArg<1>([this](const std::string& text) {
        messages.push_back(text);
    }));
}

void ServicesTest::FinishLoading() {
    // Has no limit of its own, so loading that never completes hangs the test.
    while (!Core().CompliteLoad)
        RunSteps(1);
}

MockLobby& ServicesTest::EnterLobby() {
    auto& lobby = world->Create("Lobby").Add<testing::NiceMock<MockLobby>>();
    Core().InitLobby(lobby);
    Core().FocusScreen(lobby.Owner());
    return lobby;
}

Object* ServicesTest::Shown(std::string_view path) const {
    Object* object = world->Root().Child("Services").Find(path);
    return object && object->IsActiveInHierarchy() ? object : nullptr;
}

const std::string& ServicesTest::TextAt(std::string_view path) const {
    return world->Root().Child("Services").Get<Label>(path).Text();
}

void ServicesTest::Tap(const Object& control) {
    world->GetInput().Tap(control.Get<Collider>().ScreenCentre());
    RunSteps(2);
}

void ServicesTest::PressBack() {
    world->GetInput().PressBackKey();
    RunSteps(2);
}

// Deletes the log after reading it, which is why the next call returns only newer events. Values
// keep their JSON form, so a text appears in quotes and a number without.
std::vector<std::string> ServicesTest::TakeEvents() const {
    const std::filesystem::path file = EventLog(device).File();
    std::vector<std::string> events;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const OrderedJson event = OrderedJson::parse(line);
        events.push_back(event["name"]);
        for (const OrderedJson& value : event["parameters"])
            events.back() += " " + value.dump();
    }
    remove(file);
    return events;
}

} // namespace orlivane
