/*
 * Rebuilds the known components of one object tree on another. The constructor fills a table from
 * component type to copying function, and OnStart walks both trees in step, looking up each source
 * component in that table. Components are added to the target, and those it already has are not
 * removed.
 */
#include "game/core/tools/component_copier.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"

namespace tide {

ComponentCopier::ComponentCopier() {
    using Skinned = SkinnedMeshRenderer;
    using Effect = ParticleEffect;
    // Just the fields listed here are copied. A field added to one of these classes keeps its
    // default on the copy until it is listed too.
    Know<MeshRenderer>(&Renderer::mesh, &Renderer::material, &Renderer::castsShadow);
    Know<Skinned>(&Renderer::mesh, &Renderer::material, &Renderer::castsShadow, &Skinned::bones, &Skinned::rootBone,
                  &Skinned::bindPoses);
    Know<Outline>(&Outline::color, &Outline::width);
    Know<Light>(&Light::kind, &Light::color, &Light::intensity, &Light::lean, &Light::range, &Light::halo,
                &Light::flicker, &Light::nightOnly);
    Know<Effect>(&Effect::emitters, &Effect::duration, &Effect::loop, &Effect::playOnEnable, &Effect::destroyWhenDone);
}

void ComponentCopier::OnStart() {
    if (!sourceObject || !targetObject) return Log::Error("Source or Target GameObject is null.");
    const Wiring wiring;
    CopyHierarchy(*sourceObject, *targetObject);
    Log::Info("All components copied from {} to {}.", sourceObject->Name(), targetObject->Name());
}

void ComponentCopier::CopyHierarchy(const Object& source, Object& target) const {
    // The loop runs over its own copy of the list, since the copier adds components and the target
    // may be the source itself.
    for (const Component* component : std::vector(source.Components())) {
        // The lookup uses the exact runtime type, so a class derived from a known one counts as
        // unknown.
        if (const auto copier = copiers_.find(typeid(*component)); copier != copiers_.end()) {
            // The enabled state is not among the listed fields, so it is carried over here.
            copier->second(*component, target).SetEnabled(component->IsEnabled());
        } else if (component != this) {
            Log::Warning("[ComponentCopier] Skipped an unknown {} on {}.", typeid(*component).name(), source.Name());
        }
    }
    for (const Object* child : source.Children()) {
        if (Object* match = target.FindChild(child->Name())) CopyHierarchy(*child, *match);
    }
}

}  // namespace tide
