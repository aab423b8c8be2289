#include "screens/ScreenComponents.h"

#include "engine/scene/ObjectBuilder.h"
#include "screens/field/FieldUI.h"
#include "screens/popups/DeadEndPopupUI.h"
#include "screens/popups/ExitPopupUI.h"
#include "screens/popups/MsgPopupUI.h"
#include "screens/popups/NoMovesPopupUI.h"
#include "screens/popups/PausePopupUI.h"
#include "screens/popups/ResultPopupUI.h"
#include "screens/title/LogoUI.h"
#include "screens/title/TitleUI.h"

namespace orlivane {

void RegisterScreenComponents(ObjectBuilder& builder) {
    builder.Register<DeadEndPopupUI>("DeadEndPopupUI");
    builder.Register<FieldUI>("FieldUI");
    builder.Register<NoMovesPopupUI>("NoMovesPopupUI");
    builder.Register<PausePopupUI>("PausePopupUI");
    builder.Register<ResultPopupUI>("ResultPopupUI");
    builder.Register<ExitPopupUI>("ExitPopupUI");
    builder.Register<LogoUI>("LogoUI");
    builder.Register<MsgPopupUI>("MsgPopupUI");
    builder.Register<TitleUI>("TitleUI");
}

} // namespace orlivane
