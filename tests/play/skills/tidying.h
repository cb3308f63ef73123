#pragma once

namespace tide {

class Autoplayer;

/// Whether something has come up by itself that wants a tap: a reward, a line of talk, the end of a raid, a defeat.
bool IsSomethingUp(const Autoplayer& player);
/// Answers all of that, closes every window and waits out loading and camera moves. It returns with the joystick
/// free, or with the finger of an interface lesson showing.
void TidyUp(Autoplayer& player);

}  // namespace tide
