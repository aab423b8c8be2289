/*
 * Ties the name of each engine component listed here to its C++ type, so that an ObjectBuilder
 * knows the type by that name. The game's own components, such as MessageLabel, are not among
 * them.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/SoundSource.h"
#include "engine/fx/Line.h"
#include "engine/fx/Particles.h"
#include "engine/input/Collider.h"
#include "engine/motion/Animator.h"
#include "engine/motion/BoneFollower.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/OneSize.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollGrid.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace orlivane {

// The strings are data, not derived from the types: renaming a class leaves its registered name as
// it was, and changing a string breaks whatever still uses the old one.
void RegisterEngineComponents(ObjectBuilder& builder) {
    builder.Register<Animator>("Animator");
    builder.Register<BoneFollower>("BoneFollower");
    builder.Register<Collider>("Collider");
    builder.Register<FrameAnimation>("FrameAnimation");
    builder.Register<Grid>("Grid");
    builder.Register<Label>("Label");
    builder.Register<Line>("Line");
    builder.Register<OneSize>("OneSize");
    builder.Register<Panel>("Panel");
    builder.Register<Particles>("Particles");
    builder.Register<ScrollGrid>("ScrollGrid");
    builder.Register<Skeleton>("Skeleton");
    builder.Register<SoundSource>("SoundSource");
    builder.Register<Sprite>("Sprite");
    builder.Register<Texture>("Texture");
    builder.Register<Tweener>("Tweener");
    // Widget is registered in its own right, beside Label; its declaration arrives through the
    // other headers.
    builder.Register<Widget>("Widget");
}

} // namespace orlivane
