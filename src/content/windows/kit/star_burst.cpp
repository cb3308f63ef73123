/*
 * Builds a burst of ten stars, moved by one clip that is put together in code, and can set one off
 * at the pointer when a button is clicked. Both uses share `kSeconds`, so the screen made for a
 * click is set to go when its clip ends.
 */
#include "content/windows/kit/star_burst.h"

#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace tide {
namespace {

constexpr float kSeconds = 0.9f;

}  // namespace

Prefab StarBurstPrefab(float reach) {
    return {"StarBurst", [reach](Object& root) {
                constexpr int kStars = 10;
                Element::Of(root).ignoresLayout = true;
                Clip burst(kSeconds);
                for (int index = 0; index < kStars; ++index) {
                    // The clip finds each star by this name, so the child and its tracks must use
                    // the same one.
                    const std::string name = fmt::format("Star{}", index);
                    const bool isLarge = index % 2 == 0;
                    // Stars leave 36 degrees apart. At a reach of 110, even ones fly 110 and
                    // measure 34; odd ones fly 77 and measure 25.2.
                    const Vec3 end = Euler(0, 0, 360.0f * index / kStars) * kUp * (isLarge ? reach : reach * 0.7f);
                    const float size = 12 + reach * (isLarge ? 0.2f : 0.12f);
                    AddImage(root, name, Sized(size, size), Sprite("PerkStar"));
                    burst.Position(name, {{0, {}}, {kSeconds, end, Ease::Out}})
                        .Rotation(name, {{0, {}}, {kSeconds, {0, 0, 200}, Ease::Out}})
                        .Scale(name, {{0, 0}, {0.2f, 1, Ease::Out}, {kSeconds, 0, Ease::In}});
                }
                StateMachine machine;
                machine.Add("Burst", burst);
                root.Add<Animator>(machine).realTime = true;
            }};
}

Button& CelebrateTaps(Button& button) {
    button.onClick.Subscribe(&button, [] {
        // A root of its own, not a child of the button, keeps the burst visible when the click
        // closes the button's window.
        Object& root = Object::Create("Celebration");
        Object& spot = AddElement(AddScreen(root, "Screen", CanvasOrder::kToast), "Spot", Sized(1, 1));
        Element::Of(spot).MoveToScreenPoint(Input::GetPointer().position);
        Instantiate(StarBurstPrefab(110), spot);
        Destroy(root, kSeconds);
    });
    return button;
}

}  // namespace tide
