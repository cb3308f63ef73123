/*
 * Adds a second, slightly shrunken copy of a figure's draw items when fighters stand between it
 * and the camera. Submit asks Cover how hidden the figure is and scales the copy by the answer.
 */
#include "content/prefabs/hero/before_the_crowd.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

/// Shrunk toward the eye by this much, a figure covers the same pixels, but lies before its neighbours.
constexpr float kNearness = 0.85f;

}  // namespace

BeforeTheCrowd::BeforeTheCrowd(Renderer& body) : body_(body) {}

float BeforeTheCrowd::Cover() const {
    float cover = 0;
    for (const std::string_view tag : {tags::kEnemy, tags::kArmy}) {
        for (const Object* fighter : FindAllWithTag(tag)) {
            // The camera always looks north.
            const Vec3 offset = fighter->Position() - object().Position();
            // A fighter 0.75 to the side and 1 nearer the camera gives 0.5 * 1 = 0.5. The largest
            // cover counts, not the sum.
            const float inLine = InverseLerp(0.9f, 0.6f, std::abs(offset.x));
            const float inFront = InverseLerp(0.0f, -0.3f, offset.z) * InverseLerp(-2.0f, -1.5f, offset.z);
            cover = std::max(cover, inLine * inFront);
        }
    }
    return cover;
}

void BeforeTheCrowd::Submit(DrawList& list) {
    // The copy goes into the opaque list, so a transparent body is left out.
    const float cover = body_->IsLive() && !body_->material.IsTransparent() ? Cover() : 0;
    if (cover <= 0) return;
    const float scale = Lerp(1.0f, kNearness, cover);
    // Scaling about the eye keeps each point on its line of sight. At cover 0.5 the scale is
    // 0.925, and a point 10 away is drawn at 9.25.
    const Mat4 towardEye = Compose(list.GetCamera().position * (1 - scale), {}, Vec3(scale));
    // Items already in the list belong to others and must not be moved.
    const std::size_t first = list.opaque.size();
    body_->Pose(list.opaque);
    for (DrawItem& part : std::span(list.opaque).subspan(first)) part.matrix = towardEye * part.matrix;
}

}  // namespace tide
