#pragma once

#include <functional>
#include <string>

namespace orlivane {

/// What a button or a finished close runs. It may be empty.
using Action = std::function<void()>;

/// The buttons of a message popup.
enum class MsgPopupType { OK = 1, OKCancel = 2 };

/// The popups that the core opens.
class PopupOpeners {
public:
    /// Without `bCloseFade` the dim layer stays when the message closes, for the popup beneath.
    virtual void ShowMsgPopup(MsgPopupType eMsgPopupType, const std::string& Msg, Action OKCallback = {},
                              Action CancelCallback = {}, bool bCloseFade = true) = 0;
    /// Stops game time. Its buttons lead to `CB_ResultUI_GoLobby` and `CB_ResultUI_Retry`.
    virtual void ShowPausePopup() = 0;
    /// Does nothing unless a push reward is pending.
    virtual void ShowPushRewardPopup() = 0;

protected:
    ~PopupOpeners() = default;
};

} // namespace orlivane
