/*
 * Registers the service components by name, then builds the object tree that carries the services.
 * Registration has to come first, since the builder can only make components whose names it knows.
 */
#include "core/services/StartServices.h"

#include "core/GameCore.h"
#include "core/services/AdmobManager.h"
#include "core/services/FacebookManager.h"
#include "core/services/GameManagerTool.h"
#include "core/services/ProviderScreens.h"
#include "core/services/views/AchievementsScreen.h"
#include "core/services/views/AdvertBanner.h"
#include "core/services/views/AdvertCard.h"
#include "core/services/views/FPSDisplay.h"
#include "core/services/views/LeaderboardScreen.h"
#include "core/services/views/LoadingCircle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace orlivane {
namespace {

// The strings are the names by which object descriptions refer to these classes, so renaming a
// class must leave its string alone unless the descriptions change too. The views are registered
// here as well, although ProviderScreens instantiates them only later, when something opens.
void RegisterComponents(ObjectBuilder& builder) {
    builder.Register<AchievementsScreen>("AchievementsScreen");
    builder.Register<AdmobManager>("AdmobManager");
    builder.Register<AdvertBanner>("AdvertBanner");
    builder.Register<AdvertCard>("AdvertCard");
    builder.Register<FacebookManager>("FacebookManager");
    builder.Register<FPSDisplay>("FPSDisplay");
    builder.Register<GameManagerTool>("GameManagerTool");
    builder.Register<LeaderboardScreen>("LeaderboardScreen");
    builder.Register<LoadingCircle>("LoadingCircle");
    builder.Register<ProviderScreens>("ProviderScreens");
}

} // namespace

void StartServices(World& world) {
    RegisterComponents(world.Builder());
    Object& root = world.Instantiate("Services/Root");
    // Without this the services would go with the scene in which they were made, along with any
    // request under way.
    root.KeepAcrossScenes();
    // The readout is made as a child of the root, and so stays across scenes with it.
    if (GameCore::Instance().Services().Config().showFrameTime)
        world.Instantiate("Services/FrameTime", &root);
}

} // namespace orlivane
