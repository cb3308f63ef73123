#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace tide {

/// How a value travels from the key before to this one.
enum class Ease { Smooth, Linear, In, Out, OutBack, Step };

/// The progress that `ease` has made at `t` in 0..1.
float Eased(Ease ease, float t);

template <class T>
struct Keyframe {
    float time;  ///< Seconds into the clip. Keys come in rising order, and a track holds beyond its ends.
    T value;
    Ease ease = Ease::Smooth;
};

/// A stretch of keyframed motion. Tracks name their object: "" is the animator's own, anything else the first
/// descendant of that name. They are relative to where that object stood when its animator was created.
///
///     Clip(0.3f).Scale("", {{0, 0}, {0.3f, 1, Ease::OutBack}}).Event(0.3f, "Opened")
class Clip {
public:
    enum class Property { Position, Rotation, Scale, Float };

    struct Track {
        std::string target;
        Property property;
        bool isEuler = false;
        std::vector<Keyframe<Vec4>> keys;

        /// A rotation comes back as a quaternion's x, y, z and w.
        Vec4 Sample(float time) const;
    };

    struct Cue {
        float time;
        std::string name;
    };

    /// Without tracks, a clip leaves everything at rest, or as the layer below has it.
    Clip() = default;
    explicit Clip(float seconds) : length_(seconds) {}

    Clip& Loop();
    Clip& Position(std::string target, const std::vector<Keyframe<Vec3>>& offsets);
    /// The angles themselves are blended, so one pair of keys can make a whole turn.
    Clip& Rotation(std::string target, const std::vector<Keyframe<Vec3>>& eulerAngles);
    Clip& Orientation(std::string target, const std::vector<Keyframe<Quat>>& rotations);
    Clip& Scale(std::string target, const std::vector<Keyframe<float>>& factors);
    Clip& Stretch(std::string target, const std::vector<Keyframe<Vec3>>& factors);
    /// Drives whatever `Animator::BindFloat` ties to `name`.
    Clip& Float(std::string name, const std::vector<Keyframe<float>>& values);
    /// Calls whatever `Animator::Bind` ties to `name`.
    Clip& Event(float time, std::string name);

    float Length() const { return length_; }
    bool IsLooping() const { return looping_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In order of time.
    const std::vector<Cue>& Events() const { return events_; }

private:
    float length_ = 0;
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> events_;
};

/// Blends two values of a property; rotations go the short way round.
Vec4 BlendTrackValues(Clip::Property property, Vec4 from, Vec4 to, float t);

}  // namespace tide
