// A pose follows from the animator's state alone, never from the pose before, so any number may be skipped.

#include <cmath>
#include <utility>

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

using Property = Clip::Property;

/// Working space shared by all animators, so that posing allocates nothing.
struct PoseBuffers {
    std::vector<Vec4> result, below, sample;
};

// Tracks carry a quaternion as x, y, z, w, while the `Quat` constructor takes w first. The
// identity (0, 0, 0, 1) therefore becomes Quat(1, 0, 0, 0).
Quat AsRotation(Vec4 value) {
    return Quat(value.w, value.x, value.y, value.z);
}

Vec4 RestOf(const Object& object, Property property) {
    if (property == Property::Position) return {object.LocalPosition(), 0};
    if (property == Property::Scale) return {object.LocalScale(), 0};
    const Quat rotation = object.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The track value that leaves a property as it is.
Vec4 Unchanged(Property property, Vec4 rest) {
    // These are the neutral values of the operations in `Apply`: an offset is added, a rotation
    // multiplied in and a scale multiplied. Float tracks are absolute, so their neutral value is
    // the rest given at binding.
    switch (property) {
        case Property::Position: return Vec4(0);
        case Property::Rotation: return {0, 0, 0, 1};
        case Property::Scale: return Vec4(1);
        case Property::Float: return rest;
    }
    return rest;
}

}  // namespace

// May be called before or after the targets are found. Targets that exist are redirected here,
// while later ones are matched in `FindTargets`. Either way the newest binding of a name takes its
// channel over.
void Animator::BindFloat(std::string track, std::function<void(float)> apply, float rest) {
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        const StateMachine::Channel& channel = machine_->Channels()[index];
        if (channel.property != Property::Float || channel.target != track) continue;
        // The size before the `push_back` below is the index that the new binding will get.
        targets_[index] = {nullptr, static_cast<int>(floatBindings_.size()), Vec4(rest)};
    }
    floatBindings_.push_back({std::move(track), std::move(apply), rest});
    // Makes the next `Pose` run in full, so the new binding gets its value even if nothing has
    // moved since.
    posed_ = false;
}

// Builds one target per channel, in the order of `Channels()`, so that one index serves both
// lists. It runs once: reading the rest values again after a pose would take the animated
// placement for the rest.
void Animator::FindTargets() {
    if (!targets_.empty()) return;
    for (const StateMachine::Channel& channel : machine_->Channels()) {
        Target& target = targets_.emplace_back();
        if (channel.property == Property::Float) {
            for (int index = 0; index < std::ssize(floatBindings_); ++index) {
                const FloatBinding& binding = floatBindings_[index];
                if (binding.track == channel.target) target = {nullptr, index, Vec4(binding.rest)};
            }
            continue;
        }
        target.object = channel.target.empty() ? &object() : object().FindDescendant(channel.target);
        if (target.object) {
            target.rest = RestOf(*target.object, channel.property);
        } else {
            // The target stays in the list without an object, which keeps the indices aligned;
            // `Apply` then passes it over.
            Log::Warning("The animator of '{}' finds no '{}' to move.", object().Name(), channel.target);
        }
    }
}

void Animator::Pose() {
    // With `aim` set the pose is written again on each call, so that the constraint starts from
    // the clips' pose and not from its own last result.
    if (layers_.empty() || (posed_ && !aim)) return;
    posed_ = true;
    FindTargets();

    const std::vector<StateMachine::Channel>& channels = machine_->Channels();
    std::vector<Vec4>& values = Static<PoseBuffers>().result;
    values.resize(channels.size());
    // The buffer is shared and may hold another animator's values, so each channel is reset before
    // the layers write to it.
    for (std::size_t index = 0; index < channels.size(); ++index) {
        values[index] = Unchanged(channels[index].property, targets_[index].rest);
    }
    // Later layers overwrite the channels that they have tracks for and let the others through.
    for (const Layer& layer : layers_) BlendLayer(layer, values);
    for (std::size_t index = 0; index < channels.size(); ++index) {
        Apply(targets_[index], channels[index].property, values[index]);
    }
    if (aim && aim->IsLive()) aim->Apply();
}

// Takes the result of the layers below in `values` and leaves this layer's result there. The layer
// must hold at least one motion; the first counts in full, whatever its weight.
void Animator::BlendLayer(const Layer& layer, std::vector<Vec4>& values) const {
    const auto sampleInto = [this](const Motion& motion, std::vector<Vec4>& into) {
        const StateMachine::Variant& variant = VariantOf(motion);
        const Clip& clip = variant.clip;
        // In a looping clip of 2 seconds, a phase of 2.25 wraps to 0.25 and samples at 0.5
        // seconds.
        const float time = clip.Length() * (clip.IsLooping() ? Repeat(motion.phase, 1) : motion.phase);
        for (std::size_t track = 0; track < clip.Tracks().size(); ++track) {
            into[variant.channels[track]] = clip.Tracks()[track].Sample(time);
        }
    };

    PoseBuffers& buffers = Static<PoseBuffers>();
    // The first motion is about to overwrite `values`, and those fading in still need what lay
    // below. A lone motion spares the copy.
    if (layer.size() > 1) buffers.below = values;
    sampleInto(layer.front(), values);
    for (auto motion = layer.begin() + 1; motion != layer.end(); ++motion) {
        // Channels without a track in this motion thus fade towards the layer below, not towards
        // the previous motion. At an eased weight of 0.25, a value of 4 and a sample of 8 give 5.
        buffers.sample = buffers.below;
        sampleInto(*motion, buffers.sample);
        for (std::size_t index = 0; index < values.size(); ++index) {
            values[index] = BlendTrackValues(machine_->Channels()[index].property, values[index], buffers.sample[index],
                                             EaseInOut(motion->weight));
        }
    }
}

void Animator::Apply(const Target& target, Property property, Vec4 value) const {
    if (target.floatBinding >= 0) floatBindings_[target.floatBinding].apply(value.x);
    Object* moved = target.object;
    if (!moved) return;
    if (property == Property::Position) moved->SetLocalPosition(Vec3(target.rest + value));
    // The rest stands on the left, so the track's rotation acts in the axes of the resting object.
    if (property == Property::Rotation) moved->SetLocalRotation(AsRotation(target.rest) * AsRotation(value));
    if (property == Property::Scale) moved->SetLocalScale(Vec3(target.rest * value));
}

}  // namespace tide
