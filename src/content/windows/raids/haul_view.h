#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class CollectedAtScene;
class Text;

/// Shows the haul of a raid, as one entry for each kind of goods of which there is some.
class HaulView : public Component {
public:
    enum class Look { Chips, Slots };

    /// Fills `list`, which lays its children out.
    static HaulView& Make(Object& list, CollectedAtScene& haul, Look look);

private:
    struct Entry {
        int CollectedAtScene::*counter;
        Ref<Object> root;
        Ref<Text> amount;
        int shown = -1;
    };

    void OnLateFrame() override;

    Ref<CollectedAtScene> haul_;
    std::vector<Entry> entries_;
};

}  // namespace tide
