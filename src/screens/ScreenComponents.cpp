/*
 * Ties the component names that templates use to the C++ classes behind them.
 * GameManager::OnCreate runs it once on the world's builder, before the core starts. Its popup
 * openers rely on the result: after building a prefab they ask the object for its component by
 * type, so a popup class needs both its line here and its name in the prefab.
 */
#include "screens/ScreenComponents.h"

#include "engine/scene/ObjectBuilder.h"
#include "screens/field/FieldUI.h"
#include "screens/lobby/LobbyUI.h"
#include "screens/lobby/StageItem.h"
#include "screens/lobby/StageItemBannerVer.h"
#include "screens/options/OptionPopupUI.h"
#include "screens/popups/DeadEndPopupUI.h"
#include "screens/popups/ExitPopupUI.h"
#include "screens/popups/MsgPopupUI.h"
#include "screens/popups/NoMovesPopupUI.h"
#include "screens/popups/PausePopupUI.h"
#include "screens/popups/ResultPopupUI.h"
#include "screens/popups/StoreSuggestionPopup.h"
#include "screens/rewards/AttendPopupUI.h"
#include "screens/rewards/PushRewardPopup.h"
#include "screens/rewards/StarBoxPopupUI.h"
#include "screens/shops/CoinShopPopupUI.h"
#include "screens/shops/SkillShopPopupUI.h"
#include "screens/title/LogoUI.h"
#include "screens/title/TitleUI.h"
#include "screens/widgets/StarBoxButton.h"
#include "tutorial/TutorialPopupUI.h"

namespace orlivane {

// The compiler can't check a name against its class, so a misspelt string still builds. When a
// class is renamed, the string has to go on matching the templates. The entries don't depend on
// each other and stand in alphabetical order.
void RegisterScreenComponents(ObjectBuilder& builder) {
    builder.Register<AttendPopupUI>("AttendPopupUI");
    builder.Register<CoinShopPopupUI>("CoinShopPopupUI");
    builder.Register<DeadEndPopupUI>("DeadEndPopupUI");
    builder.Register<ExitPopupUI>("ExitPopupUI");
    builder.Register<FieldUI>("FieldUI");
    builder.Register<LobbyUI>("LobbyUI");
    builder.Register<LogoUI>("LogoUI");
    builder.Register<MsgPopupUI>("MsgPopupUI");
    builder.Register<NoMovesPopupUI>("NoMovesPopupUI");
    builder.Register<OptionPopupUI>("OptionPopupUI");
    builder.Register<PausePopupUI>("PausePopupUI");
    // Names follow the class, not a common suffix: here the component and its prefab are both
    // called "PushRewardPopup", whereas the "PausePopup" prefab is asked for a PausePopupUI.
    builder.Register<PushRewardPopup>("PushRewardPopup");
    builder.Register<ResultPopupUI>("ResultPopupUI");
    builder.Register<SkillShopPopupUI>("SkillShopPopupUI");
    builder.Register<StageItem>("StageItem");
    builder.Register<StageItemBannerVer>("StageItemBannerVer");
    builder.Register<StarBoxButton>("StarBoxButton");
    builder.Register<StarBoxPopupUI>("StarBoxPopupUI");
    builder.Register<StoreSuggestionPopup>("StoreSuggestionPopup");
    builder.Register<TitleUI>("TitleUI");
    builder.Register<TutorialPopupUI>("TutorialPopupUI");
}

} // namespace orlivane
