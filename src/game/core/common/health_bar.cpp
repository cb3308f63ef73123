/*
 * Pushes health values into whichever widgets the caller has, skipping null ones.
 */
#include "game/core/common/health_bar.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace tide {

void ShowHealth(Slider* bar, float health, float maxHealth) {
    if (!bar) return;
    // The maximum goes first, so that the value is set against the new range.
    bar->SetMax(maxHealth);
    bar->SetValue(health);
}

void ShowHealth(Image* fill, Text* number, float health, float maxHealth) {
    // 30 of 120 fills a quarter.
    if (fill) fill->fillAmount = InverseLerp(0, maxHealth, health);
    if (number) number->text = fmt::to_string(health);
}

}  // namespace tide
