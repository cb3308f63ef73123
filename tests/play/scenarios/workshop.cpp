#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "tests/play/scenario.h"

namespace tide {

// Round the obstacles with the chaser behind, onto the plate that drops crates, through the window of widgets, and
// from the tool bench to the home island.
SCENARIO(workshop) {
    player.Launch("Workshop");
    player.Wait(3);
    player.Shot("start");

    const std::size_t crates = FindAllNamed("FallingCrate(Clone)").size();
    player.WalkTo(FindNamed("CratePlate")->Position());
    player.WaitUntil("more crates", [&] { return FindAllNamed("FallingCrate(Clone)").size() > crates + 2; });
    player.Shot("plate");

    player.WalkTo({-2.5f, 0, 8});
    player.WalkTo({1, 0, 6});
    player.WaitUntil("the chaser", [&] { return player.DistanceTo(FindNamed("Chaser")->Position()) < 3; });
    player.Shot("chased");

    player.Tap("OpenGallery");
    player.Wait(0.5f);
    const ScrollView& list = *FindNamed("WidgetGallery")->GetInChildren<ScrollView>();
    player.Shot("widgets");
    player.Drag({400, 320}, {400, 720});
    player.Expect(list.VerticalPosition() < 1, "the window scrolls");
    player.Shot("scrolled");
    player.Tap("WidgetGallery/Close");

    player.WalkTo({-4, 0, 15});
    player.Tap("OpenTools");
    player.Tap("ToolWindow/DailyRewards");
    player.Wait(1);
    player.Shot("calendar");
    player.Tap("DailyRewardsWindow/Close");
    player.Tap("OpenTools");
    player.Tap("ToolWindow/GoToBase");
    player.WaitUntil("the home island", [] { return Scenes::Active().name == "GameScene"; });
    player.Wait(2);
}

}  // namespace tide
