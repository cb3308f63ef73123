#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class Animator;
class Image;
class StoreScript;
class Text;
struct AllItemsData;

/// Turns one resource into another through two buffers, which the player fills and empties.
class ItemProcessor : public Component {
public:
    enum class TimeMode { PerUnit, PerBatch };

    AllItemsData* allItemsData = nullptr;
    std::string inputResourceName, outputResourceName;
    int maxInput = 50;
    int maxOutput = 50;
    float processingSpeed = 1;  ///< Seconds per unit, or per batch.
    int processPerCycle = 1;    ///< The largest batch.
    TimeMode timeMode = TimeMode::PerUnit;
    Ref<StoreScript> storeScript;  ///< Its building sets the four numbers above. When empty, the one on this object.

    Ref<Image> inputIcon, outputIcon;
    Ref<Text> inputCountText, outputCountText;
    Ref<Image> progressImage;
    Ref<Animator> productionAnimator;  ///< With the triggers "Work" and "Idle".

    int CurrentInput() const { return currentInput_; }
    int CurrentOutput() const { return currentOutput_; }
    /// Takes as much of `amount` as fits, and returns how much that was.
    int AddInput(int amount);
    /// Gives as much of `amount` as is ready, and returns how much that was.
    int CollectOutput(int amount);
    void ApplyUpgradeStats();

private:
    void OnStart() override;
    void OnDisable() override;

    void StartIfIdle();
    Routine Process();
    Routine FillProgress(float seconds);
    void SetProductionAnimation(bool working);
    void RefreshTexts();

    int currentInput_ = 0;
    int currentOutput_ = 0;
    RoutineHandle loopRoutine_;
    bool animWorking_ = false;
};

enum class ProcessorTriggerType { Input, Output };

/// Marks a zone in which the player feeds or empties a processor.
class ProcessorTrigger : public Component {
public:
    Ref<ItemProcessor> linkedProcessor;
    ProcessorTriggerType triggerType = ProcessorTriggerType::Input;
};

}  // namespace tide
