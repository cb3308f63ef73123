#pragma once

namespace tide {

class Object;
class SoundManager;

/// Adds a child with the sound manager, its audio sources and all its clips. The controller and the toggles are left
/// for the caller to set.
SoundManager& AddSoundManager(Object& parent);

}  // namespace tide
