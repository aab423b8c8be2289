#pragma once

namespace orlivane {

class ObjectBuilder;

/// Makes the screens, the popups and their parts known to templates.
void RegisterScreenComponents(ObjectBuilder& builder);

} // namespace orlivane
