#pragma once

namespace tide {

/// Before a fixed step's hooks: puts the dynamic bodies back where the last step left them.
void BeginPhysicsStep();
/// After a fixed step's hooks: moves the dynamic bodies, then reports contacts and trigger overlaps.
void StepPhysics();
/// After a frame's steps: shows the dynamic bodies between their last two steps, so that they move smoothly.
void SmoothPhysics();

}  // namespace tide
