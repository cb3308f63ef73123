#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Animator;
class ParticleEffect;
class Slider;
class Text;

enum class GeneratingType { TransferingObjects, SimpleGenerating };

/// A generator, which makes goods by itself, or a transformer, which presses what it is given into products.
class ItemGenerator : public Component {
public:
    GeneratingType generationType = GeneratingType::SimpleGenerating;
    bool reciever = false;  ///< Makes it a transformer.
    /// The goods that are made or put in, and the product. Their names are those of the resources.
    Prefab itemPrefab, changedItemPrefab;
    int maxCapacity = 0;
    int waitingSecond = 0;  ///< Between two goods.

    /// The piece that is being pressed, before and after.
    Ref<Object> itemToChange, changedItem;
    /// Its way: in at the first, under the press, and out at the last.
    Ref<Object> itemOffsetPosition, itemChangingPosition, itemOffsetPosition_2;
    /// The stacks of products and of waiting pieces, an object for each.
    std::vector<Ref<Object>> itemsList, recievedItemList;
    Ref<ParticleEffect> particleSystem;
    Ref<Animator> baseAnimator;  ///< With the triggers "Work" and "Idle".
    Ref<Animator> animator;      ///< With the trigger "Press".
    Ref<Text> resourceCount;
    Ref<Slider> processBar;

    Prefab moneyPrefab;
    std::vector<Ref<Object>> moneyTransorms, moneyList;

    int currentCount = 0;       ///< Pieces that wait to be pressed.
    int transformedCount = 0;   ///< Products that are ready.
    int createdItemsCount = 0;  ///< A generator's goods that are ready.
    bool collecting = false;    ///< The player is taking goods, which pauses the press.
    bool transforming = false;

    /// Adds one piece to those that wait.
    void Receive();
    /// Shows as many of `itemsList` as there are goods ready.
    void ShowStack();
    void CountRecievedItemsCount();
    void CountCreatedItemsCount();
    void PlayParticles();
    /// Lays a few money bundles on the free money places.
    Routine MoneyCreate();

private:
    void OnStart() override;

    Routine Generate();
    Routine Transform();
    Routine PressOne();
    Routine ShowProgress();
    void SetWorking(bool working);
};

/// Passes an animation's event on to a station.
class EventPlayer : public Component {
public:
    Ref<ItemGenerator> itemGenerator;

    void PlayParticles() { itemGenerator->PlayParticles(); }
};

}  // namespace tide
