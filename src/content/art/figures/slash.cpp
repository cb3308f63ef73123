/*
 * Draws the streak of a swing. WithSlashes writes three float tracks into a clip around each
 * strike that has a sweep, and AddSlash gives a figure a hidden crescent and binds it to those
 * same tracks, so playing the clip fades, tilts and turns it. The two meet only through the track
 * names.
 */
#include "content/art/figures/slash.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

constexpr const char* kOpacityTrack = "SlashOpacity";
constexpr const char* kTiltTrack = "SlashTilt";
constexpr const char* kTurnTrack = "SlashTurn";

/// A level crescent that is brightest straight ahead and trails off to the right.
void ModelCrescent(MeshBuilder& b) {
    constexpr int kSegments = 8;
    constexpr float kSpan = 115;
    constexpr float kReach = 1.5f;
    const auto point = [](float along, float radius) { return AngleAxis(along * kSpan, kUp) * kForward * radius; };
    // The inner edge starts at radius 0.7 and closes to 1.45 at the tail, so the band narrows from
    // 0.8 to 0.05.
    const auto inner = [&](float along) { return point(along, kReach - 0.75f * (1 - along) - 0.05f); };
    const auto facet = [&](Vec3 p, Vec3 q, Vec3 r, Color atP, Color atQ, Color atR) {
        // Each triangle is added again in reverse, so the streak is also visible from below, as
        // when a backhand tilts it by 172.
        b.Triangle(p, q, r, atP, atQ, atR).Triangle(r, q, p, atR, atQ, atP);
    };
    const Color clear = kWhite.WithAlpha(0);
    for (int segment = 0; segment < kSegments; ++segment) {
        const float from = static_cast<float>(segment) / kSegments;
        const float to = from + 1.0f / kSegments;
        const Color fromColor = kWhite.WithAlpha(1 - Square(from));
        const Color toColor = kWhite.WithAlpha(1 - Square(to));
        facet(point(from, kReach), point(to, kReach), inner(from), fromColor, toColor, clear);
        facet(inner(from), point(to, kReach), inner(to), clear, toColor, clear);
    }
}

}  // namespace

Clip WithSlashes(Clip clip, const std::vector<Keyframe<moves::Strike>>& strikes) {
    constexpr float kLead = 0.05f;
    constexpr float kLinger = 0.14f;
    std::vector<Keyframe<float>> opacity, tilt, turn;
    for (const auto& [time, strike, ease] : strikes) {
        if (!strike.sweep) continue;
        // A strike at 0.4 fades in from 0.35 and is gone at 0.54. Strikes must be in order and
        // more than 0.19 apart, or their keys would overlap.
        opacity.insert(opacity.end(), {{time - kLead, 0}, {time, 0.9f, Ease::Out}, {time + kLinger, 0, Ease::In}});
        // Step makes the turn jump back to its start while the streak is invisible, rather than
        // glide there from the previous strike.
        turn.insert(turn.end(), {{time - kLead, 55, Ease::Step}, {time + kLinger, -45, Ease::Out}});
        tilt.push_back({time - kLead, *strike.sweep, Ease::Step});
    }
    if (!opacity.empty()) clip.Float(kOpacityTrack, opacity).Float(kTiltTrack, tilt).Float(kTurnTrack, turn);
    return clip;
}

void AddSlash(const Figure& figure, Color color) {
    // Two nested objects: the plane takes the tilt and the streak turns within it, so the sweep
    // follows the tilted plane.
    const Ref<Object> plane = figure.root->AddChild("Slash", {0, 0.85f, 0.15f});
    const Ref<MeshRenderer> streak = AddModel(*plane, "Streak", SharedMesh("Slash", ModelCrescent));
    streak->material = {.tint = color, .unlit = true, .blended = true};
    streak->castsShadow = false;
    streak->SetEnabled(false);
    figure.animator->BindFloat(kOpacityTrack, [streak](float opacity) {
        // The track overwrites the alpha of `color`, so only its hue matters.
        streak->material.tint.a = opacity;
        streak->SetEnabled(opacity > 0);
    });
    figure.animator->BindFloat(kTiltTrack, [plane](float tilt) { plane->SetLocalRotation(AngleAxis(tilt, kForward)); });
    figure.animator->BindFloat(kTurnTrack,
                               [streak](float turn) { streak->object().SetLocalRotation(AngleAxis(turn, kUp)); });
}

}  // namespace tide
