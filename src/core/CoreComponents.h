#pragma once

namespace orlivane {

class ObjectBuilder;

/// Makes the core's components known to templates.
void RegisterCoreComponents(ObjectBuilder& builder);

} // namespace orlivane
