#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"

namespace tide {

class Button;
class Image;
class Text;

/// An icon with an amount.
class ResourceUIItem : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amountText;

    /// A cost: "4/5", in red while there is too little.
    void Setup(const Sprite& sprite, int required, int current);
    /// A gain: "+4".
    void Setup(const Sprite& sprite, int current);
};

struct SpritesData {
    Sprite sprite;
    std::string spriteName;
};

/// Sprites that the rules ask for by name.
class SpritesContainer : public Component {
public:
    std::vector<SpritesData> spriteContainer;

    Sprite GetSpriteByName(std::string_view name) const;
    const SpritesData* GetSpriteData(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return GetSpriteData(name) != nullptr; }
};

/// Lines of text on the screen, for developers.
class VisibleConsole : public Component {
public:
    Prefab consoleText;  ///< One line.
    Ref<Object> container;
    Ref<Object> console;

    void SetConsoleText(std::string message);
    void ClearConsole();
    /// Hides it when it is shown.
    void ShowConsole();
};

/// Shortly after it is enabled, moves the buttons that can be used ahead of those that cannot.
class ButtonSorter : public Component {
public:
    Ref<Object> buttonContainer;

private:
    void OnEnable() override;
    void Sort();
};

/// The parts of the popup that tells of a broken item; the game controller fills it.
class BrokenItemWindow : public Component {
public:
    Ref<Object> root;
    Ref<Image> weaponImage;
    Ref<Text> weaponNameText;
    Ref<Button> okButton;
};

}  // namespace tide
