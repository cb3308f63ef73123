/*
 * Reorders canvas batches into fewer draws without changing the picture. Each accepted batch gets
 * a screen rectangle, then searches the recent pending runs, newest first, for one of its own
 * kind. It may move back past a run only if their rectangles are apart. Finally the index spans of
 * each run are copied side by side, so that one draw covers them.
 */
#include "engine/render/canvas_runs.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tide {
namespace {

/// How far back a batch looks for one to join. Beyond this a window is rarely still apart from it.
constexpr std::size_t kLookBack = 32;

// `key` points into the canvas's batches, so the canvas must stay unchanged while runs are
// pending.
struct Pending {
    const CanvasBatch* key;
    Rect area;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;  ///< First index and count in the canvas.
};

bool Alike(const CanvasBatch& a, const CanvasBatch& b) {
    return a.space == b.space && a.texture == b.texture && a.shading == b.shading;
}

/// Touching counts, as the two may share the pixels along the edge.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect AreaOf(const CanvasList& canvas, const CanvasBatch& batch, const ToScreen& toScreen) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both corners.
    Rect area{Vec2(kFar), Vec2(-kFar)};
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const std::optional<Vec2> spot = toScreen(batch.space, canvas.vertices[canvas.indices[i]].position);
        // A batch that cannot be placed covers everything, so no unlike batch moves back past it.
        if (!spot) return {Vec2(-kFar), Vec2(kFar)};
        area.min = glm::min(area.min, *spot);
        area.max = glm::max(area.max, *spot);
    }
    return area;
}

}  // namespace

CanvasRuns GatherRuns(const CanvasList& canvas, const std::function<bool(const CanvasBatch&)>& takes,
                      const ToScreen& toScreen) {
    std::vector<Pending> pending;
    for (const CanvasBatch& batch : canvas.batches) {
        if (batch.indexCount == 0 || !takes(batch)) continue;
        const Rect area = AreaOf(canvas, batch, toScreen);
        Pending* joined = nullptr;
        for (std::size_t back = 0; back < std::min(kLookBack, pending.size()); ++back) {
            Pending& earlier = pending[pending.size() - 1 - back];
            // Likeness is tested before overlap, because spans within a run keep their order and
            // may overlap. For plain, textured, plain, textured, where the second plain one is
            // clear of the first textured one, two runs result.
            if (Alike(*earlier.key, batch)) {
                joined = &earlier;
                break;
            }
            if (Overlap(earlier.area, area)) break;
        }
        if (!joined) joined = &pending.emplace_back(Pending{&batch, area, {}});
        // The area grows with each span, so later batches are tested against all of the run.
        joined->area = {glm::min(joined->area.min, area.min), glm::max(joined->area.max, area.max)};
        joined->spans.emplace_back(batch.firstIndex, batch.indexCount);
    }

    CanvasRuns gathered;
    for (const Pending& run : pending) {
        const auto first = static_cast<std::uint32_t>(gathered.indices.size());
        for (const auto& [from, count] : run.spans) {
            gathered.indices.insert(gathered.indices.end(), canvas.indices.begin() + from,
                                    canvas.indices.begin() + from + count);
        }
        gathered.runs.push_back({run.key->space, run.key->texture, run.key->shading, first,
                                 static_cast<std::uint32_t>(gathered.indices.size()) - first});
    }
    return gathered;
}

}  // namespace tide
