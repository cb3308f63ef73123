#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace tide {

class Text;
struct Font;

/// An `Options` text shows the words of its key. The owners of the others write the words themselves.
enum class TextType { Options, Dialog, Tutorial, Item };

/// Keeps the `Text` on its object in the current language.
class LocalizedText : public Component {
public:
    std::string key;
    TextType type;
    Ref<Text> uiText;

    explicit LocalizedText(std::string key = {}, TextType type = TextType::Options) : key(std::move(key)), type(type) {}

    void UpdateText(const Font& font);
    void UpdateText();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tide
