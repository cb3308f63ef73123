/*
 * Copies the main camera's rotation onto objects, with a late-frame pass over a list that is
 * gathered once.
 */
#include "game/core/common/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"

namespace tide {

void FaceCamera(Object& object) {
    object.SetRotation(Camera::Main().rotation);
}

void WorldCanvasControllers::OnStart() {
    After(0.1f, [this] {
        const std::vector<Object*> tagged = FindAllWithTag(tags::kWorldCanvas);
        // The search is not repeated, and its result replaces whatever the list held.
        canvases.assign(tagged.begin(), tagged.end());
    });
}

void WorldCanvasControllers::OnLateFrame() {
    for (Object* canvas : canvases) {
        if (canvas) FaceCamera(*canvas);
    }
}

}  // namespace tide
