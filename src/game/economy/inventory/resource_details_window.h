#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class Inventory_Container;
class Slider;
class Text;
struct ItemData_Scriptable;

/// The popup that describes one resource, and lets the player eat it or throw some of it away.
class ResourceDetailsWindow : public Component {
public:
    Ref<Object> root;
    Ref<Object> infoPanel;
    Ref<Image> icon;
    Ref<Text> nameText, countText;
    Ref<Button> eatButton, dropButton;
    Ref<Text> resourceType;
    Ref<Object> quantityPanel;
    Ref<Slider> quantitySlider;
    Ref<Text> quantityText;
    Ref<Button> confirmDropButton, cancelButton;

    void Init(Inventory_Container& inventory);
    /// Stays closed for a name that the resource store lacks.
    void Show(std::string resourceName, const ItemData_Scriptable& definition);
    void Close();

private:
    void OnCreate() override;

    GamePlayController& Game() const;
    void AskForQuantity(bool asking);
    void OnEat();
    void OnDrop();
    void OnConfirmDrop();

    Ref<Inventory_Container> inventory_;
    std::string currentResource_;
    int currentAmount_ = 0;
};

}  // namespace tide
