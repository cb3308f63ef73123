#pragma once

// The whole widget kit. Each `Add` function makes a named child of its first argument and returns the part that a
// window is most likely to keep. A window reads like this:
//
//     const Window window = AddWindow(parent, "Squad", {.titleKey = "squad.title", .size = {460, 420}});
//     Object& column = AddColumn(window.body, "Column", Filling(), 12);
//     AddLabel(column, "squad.hint", Sized(0, 60), kBodyText);
//     squad.strength = AddBar(column, "Strength", Sized(0, 30), Tone::Blue);
//     AddButton(column, "Hire", Sized(220, 68), {.key = "squad.hire"}).onClick.Subscribe(&squad, &Squad::Hire);

#include "content/art/palette.h"
#include "content/windows/kit/bars.h"
#include "content/windows/kit/buttons.h"
#include "content/windows/kit/labels.h"
#include "content/windows/kit/motion.h"
#include "content/windows/kit/panels.h"
#include "content/windows/kit/skin.h"
#include "content/windows/kit/slots.h"
#include "content/windows/kit/star_burst.h"
#include "content/windows/kit/window.h"
#include "content/windows/kit/world_widgets.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/interface/widgets.h"
