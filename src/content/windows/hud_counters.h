#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;
class ResourceUIItem;

/// Keeps the chips for both money balances and the main resources up to date. A resource has one while there is some.
class HudCounters : public Component {
public:
    HudCounters(GamePlayController& game, Object& balances, Object& goods);

private:
    struct Counter {
        Ref<ResourceUIItem> chip;
        std::string resource;
        std::optional<int> shown;

        void Show(int amount);
    };

    void OnLateFrame() override;

    Ref<GamePlayController> game_;
    Counter cash_;
    Counter coins_;
    std::vector<Counter> goods_;
    std::optional<int> revision_;
};

}  // namespace tide
