#include "screens/ScreenComponents.h"

#include "engine/scene/ObjectBuilder.h"
#include "screens/popups/ExitPopupUI.h"
#include "screens/popups/MsgPopupUI.h"
#include "screens/title/LogoUI.h"
#include "screens/title/TitleUI.h"

namespace orlivane {

void RegisterScreenComponents(ObjectBuilder& builder) {
    builder.Register<ExitPopupUI>("ExitPopupUI");
    builder.Register<LogoUI>("LogoUI");
    builder.Register<MsgPopupUI>("MsgPopupUI");
    builder.Register<TitleUI>("TitleUI");
}

} // namespace orlivane
