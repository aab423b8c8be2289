/*
 * Fills a row of the stage list, which may hold medallions at one time and the banner at another.
 * UpdateData therefore switches both children on every call, and then draws only the one that
 * shows.
 */
#include "screens/lobby/StageItemBannerVer.h"

#include "core/GameCore.h"
#include "core/services/Events.h"
#include "core/services/GameManagerTool.h"
#include "core/text/LM.h"
#include "engine/input/Collider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "platform/Platform.h"
#include "screens/lobby/StageItem.h"

namespace orlivane {

void StageItemBannerVer::UpdateData(const StageItemDataBannerVer& CellData) const {
    Object& stageItems = Owner().Child("Stages");
    stageItems.SetActive(!CellData.isbanner);
    Owner().Child("Banner").SetActive(CellData.isbanner);
    if (CellData.isbanner)
        return DrawBanner();
    // The scene must have a child under "Stages" for each of the four cells, in the order of the
    // stages.
    for (std::size_t i = 0; i < CellData.stageItemDatas.size(); ++i)
        stageItems.ChildAt(i).Get<StageItem>().UpdateData(CellData.stageItemDatas[i]);
}

void StageItemBannerVer::DrawBanner() const {
    const GameManagerTool& server = GameManagerTool::Instance();
    const Object& banner = Owner().Child("Banner");
    banner.Get<Label>("AdText").SetText(LM::GetMsg("ad"));
    if (server.Banner)
        banner.Get<Texture>().SetImage(*server.Banner);
    // The click is bound only if there is an address to open. OpenUrl reads that address again
    // when clicked, so it needs nothing from the row.
    if (!server.IngameBannerURL.empty())
        banner.Get<Collider>().onClick = OpenUrl;
}

void StageItemBannerVer::OpenUrl(Object& /*obj_*/) {
    LogAppEvent("c_korvath_banner", {"scene_lobby"});
    GameCore::Instance().Services().OpenLink(GameManagerTool::Instance().IngameBannerURL);
}

} // namespace orlivane
