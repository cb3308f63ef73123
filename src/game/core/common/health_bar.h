#pragma once

namespace tide {

class Image;
class Slider;
class Text;

// The two forms of health bar. Any widget may be missing.

void ShowHealth(Slider* bar, float health, float maxHealth);
void ShowHealth(Image* fill, Text* number, float health, float maxHealth);

}  // namespace tide
