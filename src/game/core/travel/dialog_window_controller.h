#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tide {

class Animator;
class Button;
class GamePlayController;
class Text;

/// Switches a travel dialog between asking for the time, counting down and offering the trip.
class DialogWindowController : public Component {
public:
    Ref<Animator> mainAnimator;
    Ref<Object> waitingDialog;
    Ref<Object> actionDialog;
    Ref<Object> requestWaitPanel;
    /// Only the dialog that offers the sea battle has these two.
    Ref<Button> SeaGoButton;
    Ref<Text> SeaHintText;

    void WaitingForRequest(bool request);
    void SetActionDialog();
    void SetWaitingDialog();
    /// Locks the sea battle, saying why, unless the equipped ship is fit to fight.
    void RefreshActionButtons();

private:
    /// Empty when nothing stands in the way.
    static std::string WhyNotSeaworthy(const GamePlayController& game);
    /// An empty message unlocks.
    void ApplyLock(std::string_view message);
    void SignalReady();
};

}  // namespace tide
