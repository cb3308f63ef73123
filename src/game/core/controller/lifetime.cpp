/*
 * Helpers for the lifetime and visibility of scene objects, each working on its own: a tag count
 * detects a duplicate controller, hiding tolerates a missing target, and a deactivation is logged
 * with its call stack.
 */
#include "game/core/controller/lifetime.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"

namespace tide {

void DontDestroy::OnCreate() {
    if (FindAllWithTag(tags::kGPC).size() > 1) Destroy(object());
    object().KeepAcrossScenes();
}

void DisableScript::DisableGO() {
    if (referenceGo) referenceGo->SetActive(false);
}

void DisableTracker::OnDisable() {
    Log::Info("[DisableTracker] GameObject '{0}' disabled.\nStack Trace:\n{1}", object().Name(), Log::CallStack());
}

}  // namespace tide
