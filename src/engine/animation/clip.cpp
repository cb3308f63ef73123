/*
 * Builds clips track by track and works out a track's value at a given time. The builder methods
 * pack keys of every type into `Vec4`, so one search and one blend serve all properties. `Sample`
 * finds the two keys around the time, eases the progress between them and passes both values to
 * `BlendTrackValues`, which pose blending uses for cross-fades too. Keys must already be in rising
 * order, since sampling searches them by bisection.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <utility>

#include "engine/math/curve.h"

namespace tide {
namespace {

// Fills all four components, so a single scale factor reaches each axis and a float can be read
// from x.
Vec4 Packed(float value) {
    return Vec4(value);
}
Vec4 Packed(Vec3 value) {
    return {value, 0};
}
Vec4 Packed(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

template <class T>
std::vector<Keyframe<Vec4>> Packed(const std::vector<Keyframe<T>>& keys) {
    std::vector<Keyframe<Vec4>> packed;
    packed.reserve(keys.size());
    for (const Keyframe<T>& key : keys) packed.push_back({key.time, Packed(key.value), key.ease});
    return packed;
}

// Finds the first key later than `time`; its ease shapes the way there. With linear keys of 10 at
// 1 second and 20 at 3 seconds, 1.5 seconds gives a progress of 0.25 and a value of 12.5. Two keys
// at one time make a jump and no division by zero, as `next` is strictly later than `time`.
Vec4 Interpolate(const std::vector<Keyframe<Vec4>>& keys, Clip::Property property, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float moment, const Keyframe<Vec4>& key) { return moment < key.time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<Vec4>& previous = *(next - 1);
    const float progress = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
    return BlendTrackValues(property, previous.value, next->value, progress);
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return EaseInOut(t);
        case Ease::Linear: return t;
        case Ease::In: return EaseIn(t);
        case Ease::Out: return EaseOut(t);
        case Ease::OutBack: return EaseOutBack(t);
        // Holds the earlier value until the next key's time is reached.
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

Vec4 BlendTrackValues(Clip::Property property, Vec4 from, Vec4 to, float t) {
    if (property != Clip::Property::Rotation) return from + (to - from) * t;
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter arc. The straight blend shortens the quaternion, hence the normalizing.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from + (to - from) * t);
}

Vec4 Clip::Track::Sample(float time) const {
    // Blended as `Float`, the angles stay plain numbers: halfway from 0 to 360 is 180. As
    // `Rotation` they would be normalized like a quaternion.
    if (isEuler) return Packed(Euler(Vec3(Interpolate(keys, Property::Float, time))));
    return Interpolate(keys, property, time);
}

Clip& Clip::Loop() {
    // A clip without length has no period to repeat, so it stays unlooped.
    looping_ = length_ > 0;
    return *this;
}

Clip& Clip::Position(std::string target, const std::vector<Keyframe<Vec3>>& offsets) {
    tracks_.push_back({std::move(target), Property::Position, false, Packed(offsets)});
    return *this;
}

Clip& Clip::Rotation(std::string target, const std::vector<Keyframe<Vec3>>& eulerAngles) {
    tracks_.push_back({std::move(target), Property::Rotation, true, Packed(eulerAngles)});
    return *this;
}

Clip& Clip::Orientation(std::string target, const std::vector<Keyframe<Quat>>& rotations) {
    tracks_.push_back({std::move(target), Property::Rotation, false, Packed(rotations)});
    return *this;
}

Clip& Clip::Scale(std::string target, const std::vector<Keyframe<float>>& factors) {
    tracks_.push_back({std::move(target), Property::Scale, false, Packed(factors)});
    return *this;
}

Clip& Clip::Stretch(std::string target, const std::vector<Keyframe<Vec3>>& factors) {
    tracks_.push_back({std::move(target), Property::Scale, false, Packed(factors)});
    return *this;
}

Clip& Clip::Float(std::string name, const std::vector<Keyframe<float>>& values) {
    tracks_.push_back({std::move(name), Property::Float, false, Packed(values)});
    return *this;
}

Clip& Clip::Event(float time, std::string name) {
    // Inserting before the first later cue keeps the list sorted, and cues of equal time in the
    // order they were added. A time beyond the end is cut to the length, so that cue goes last.
    const auto later = std::find_if(events_.begin(), events_.end(), [time](const Cue& cue) { return cue.time > time; });
    events_.insert(later, {std::min(time, length_), std::move(name)});
    return *this;
}

}  // namespace tide
