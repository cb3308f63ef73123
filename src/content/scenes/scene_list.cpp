#include "content/scenes/scene_list.h"

namespace tide {

void RegisterScenes() {}

}  // namespace tide
