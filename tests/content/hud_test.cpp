/*
 * Shows the notice of newly unlocked items at six screen sizes and checks, frame by frame, that
 * none of its parts overlaps anything else on display. ShownAround gathers what else is visible by
 * walking the tree of the Hud, and the test intersects those rectangles with the notice's own
 * parts. The game is first taken to the world with a prepared save, so that the display is well
 * filled.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

/// What of the display is shown, but for `notice` and what lies in it.
std::vector<Object*> ShownAround(Object& hud, const Object& notice) {
    std::vector<Object*> shown;
    // A lambda cannot name itself, so it is handed to itself as `self` in order to recurse.
    const auto visit = [&](const auto& self, Object& object) -> void {
        // Cuts off the whole branch, so children of a hidden object or of the notice are not
        // visited either.
        if (!object.IsActive() || &object == &notice) return;
        const Element* element = object.Get<Element>();
        // Only leaves count: a container's rectangle also spans the empty space between its
        // children and would report overlaps that nobody sees.
        if (object.Children().empty() && element && !element->ScreenRect().IsEmpty()) shown.push_back(&object);
        for (Object* child : object.Children()) self(self, *child);
    };
    for (Object* part : hud.Children()) {
        // Left out with all that lies in it, but only as a direct child of the Hud.
        if (part->Name() != "FreeDock") visit(visit, *part);
    }
    return shown;
}

TEST(Hud, ANoticeKeepsClearOfTheRestOfTheDisplayAtEverySizeAsItPopsIn) {
    TestGame game(PreparedSave{
        .resources = {{"Wood", 12345}, {"Stone", 999}, {"Iron", 99999}, {"Gold", 5}}, .level = 3, .waves = true});
    // In a raid, the status column holds the raid's bar and haul as well.
    game->scenesController->GoToWorld();
    game.FinishTrip();
    ScrollsUnlockSystem& scrolls = *FindFirst<ScrollsUnlockSystem>(Among::All);
    Object& hud = *game->object().FindChild("Hud");
    for (const glm::ivec2& size : {glm::ivec2(360, 640), glm::ivec2(540, 960), glm::ivec2(360, 800),
                                   glm::ivec2(1080, 1920), glm::ivec2(1920, 1080), glm::ivec2(1024, 768)}) {
        game.Device().GetDisplay().Resize(size);
        // The panel is filled while hidden and then shown, so at each size it pops in afresh with
        // all three unlocks in place.
        scrolls.newLevelItemsPanel->SetActive(false);
        // As many as one level brings.
        DestroyChildren(*scrolls.unlocksContainer);
        for (int unlock = 0; unlock < 3; ++unlock) Instantiate(scrolls.unlockItemPrefab, *scrolls.unlocksContainer);
        scrolls.newLevelItemsPanel->SetActive(true);
        Object& notice = *scrolls.newLevelItemsPanel;
        // Through its pop, and a beat of the icons that pulse.
        for (int frame = 0; frame < 90; ++frame) {
            game.RunFrames();
            const Rect seen = Element::Of(notice).ScreenRect();
            // The parts are compared one by one, so another element may lie in a gap between them.
            for (Object* part : notice.Children()) {
                const Rect partSeen = Element::Of(*part).ScreenRect();
                for (Object* other : ShownAround(hud, notice)) {
                    EXPECT_TRUE(Element::Of(*other).ScreenRect().Intersection(partSeen).IsEmpty())
                        << size.x << "x" << size.y << ", frame " << frame << ": " << part->Name() << " over "
                        << other->Parent()->Name() << "/" << other->Name();
                }
            }
            // An empty rectangle overlaps nothing, so without this a notice that never appeared
            // would pass.
            ASSERT_FALSE(seen.IsEmpty());
        }
    }
}

}  // namespace
}  // namespace tide
