#include "engine/EngineComponents.h"

#include "engine/scene/ObjectBuilder.h"

namespace orlivane {

void RegisterEngineComponents([[maybe_unused]] ObjectBuilder& builder) {}

} // namespace orlivane
