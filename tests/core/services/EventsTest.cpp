/*
 * Checks that logged events carry the install date and the current one, and which moments log an
 * activation.
 */
#include "core/services/Events.h"
#include "core/services/FacebookManager.h"
#include "engine/base/Files.h"
#include "platform/analytics/EventLog.h"
#include "services/ServicesTest.h"

namespace orlivane {
namespace {

using testing::ElementsAre;
using AppEvents = ServicesTest;

TEST_F(AppEvents, CarryTheFirstDateOfAllAndTodays) {
    EXPECT_THAT(TakeEvents(), ElementsAre("app", R"(i_scene_title "20250314" "20250314" "success")"));

    // The clock goes back to before the install, yet the second start keeps 20250314 as
    // install_date.
    device.now = DateTime::From(2024, 1, 2);
    Boot();
    LogAppEvent("c_item_get", {"attend_popup", 100});
    EXPECT_THAT(
        ReadFile(EventLog(device).File()),
        testing::HasSubstr(
            R"({"install_date":"20250314","log_date":"20240102","option1":"attend_popup","option2":100})"));
}

TEST_F(AppEvents, OnlyAReturnFromTheBackgroundActivatesAndAnEmptyEventIsDropped) {
    TakeEvents();
    FacebookManager::Instance().SetLog("empty", {});
    world->SetInBackground(true);
    // Logged while in the background, it is still recorded; going there adds no event itself.
    LogEvent("Stage_Start", "StageID", 3);
    world->SetInBackground(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("Stage_Start 3", "app"));
}

} // namespace
} // namespace orlivane
