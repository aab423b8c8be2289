#include "engine/EngineComponents.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace orlivane {

void RegisterEngineComponents(ObjectBuilder& builder) {
    builder.Register<Panel>("Panel");
    builder.Register<Widget>("Widget");
    builder.Register<Sprite>("Sprite");
    builder.Register<Texture>("Texture");
    builder.Register<Label>("Label");
}

} // namespace orlivane
