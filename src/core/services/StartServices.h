#pragma once

namespace orlivane {

class World;

/// Makes AdmobManager, FacebookManager, GameManagerTool and ProviderScreens, for the rest of the run.
void StartServices(World& world);

} // namespace orlivane
