#pragma once

// The streak that a blade leaves in the air, which makes a swing readable on a small screen.

#include <vector>

#include "content/art/figures/figures.h"
#include "content/art/figures/moves.h"
#include "engine/math/color.h"

namespace tide {

/// Adds the streak of each strike to a clip in which it lands at its key's time.
Clip WithSlashes(Clip clip, const std::vector<Keyframe<moves::Strike>>& strikes);
/// Lets a figure show the streaks of its clips.
void AddSlash(const Figure& figure, Color color);

}  // namespace tide
