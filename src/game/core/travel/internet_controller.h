#pragma once

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

/// Tells whether the device is on a network, and runs the panel that says when it is not.
class InternetController : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Object> noNetworkDialog;
    Ref<Object> descriptionPanel;
    Ref<Object> loadingPanel;  ///< Takes the description's place during a retry.

    bool CheckTheInternetConnection() const;
    /// Also hides the travel dialogs that need the network.
    void OpenNoNetworkPanel();
    /// Looks for a network for about ten seconds, and closes the panel on finding one.
    void TryToConnect();

private:
    Routine CheckRepeatedly();
    void ShowRetrying(bool retrying);

    RoutineHandle retry_;
};

}  // namespace tide
