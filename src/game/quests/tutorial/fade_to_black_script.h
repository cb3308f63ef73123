#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tide {

class Button;
class Graphic;
class Image;

/// The spotlight: it darkens the whole interface but what is being taught, and locks every other button.
class FadeToBlackScript : public Component {
public:
    Ref<Image> blackOverlay;  ///< Darkens the scene behind the interface.
    float dimFactor = 0.3f;

    /// Spares the targets and everything below them. An earlier dim is undone first.
    void FadeExceptMany(const std::vector<Object*>& targets);
    void FadeExcept(Object* target);
    void FadeToBlackExceptTarget(Object* target) { FadeExcept(target); }
    void FadeToBlackExceptTarget(const Graphic& target);
    void RestoreUI();
    void RestoreFromFadeToBlack() { RestoreUI(); }
    bool IsFaded() const { return isFaded_; }

private:
    struct Dimmed {
        Ref<Graphic> graphic;
        Color original;
    };

    Color Dim(Color color) const;
    void ShowOverlay(bool shown);

    std::vector<Dimmed> originalColors_;
    std::vector<Ref<Button>> disabledButtons_;
    bool isFaded_ = false;
};

}  // namespace tide
