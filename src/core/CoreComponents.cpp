/*
 * Ties each component class to the string that templates name it by, so the string must keep
 * matching the templates even if its class is renamed. GameCore::OnCreate runs this before it
 * creates any object.
 */
#include "core/CoreComponents.h"

#include "core/effects/DestroyEffect.h"
#include "core/effects/EffectPoolList.h"
#include "core/effects/HideEffect.h"
#include "core/sound/KV_SoundEffect.h"
#include "core/text/MessageLabel.h"
#include "engine/scene/ObjectBuilder.h"

namespace orlivane {

void RegisterCoreComponents(ObjectBuilder& builder) {
    builder.Register<DestroyEffect>("DestroyEffect");
    builder.Register<EffectPoolList>("EffectPoolList");
    builder.Register<HideEffect>("HideEffect");
    builder.Register<KV_SoundEffect>("KV_SoundEffect");
    builder.Register<MessageLabel>("MessageLabel");
}

} // namespace orlivane
