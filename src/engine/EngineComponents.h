#pragma once

namespace orlivane {

class ObjectBuilder;

/// Makes the engine's own components known to templates.
void RegisterEngineComponents(ObjectBuilder& builder);

} // namespace orlivane
