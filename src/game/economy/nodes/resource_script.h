#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/prefab.h"
#include "game/core/data/enums.h"

namespace tide {

class FeedbackPlayer;
class GamePlayController;
class Image;
class ParticleEffect;
class Renderer;

/// A tree, a mine or a fruit tree. Each hit takes a stage and throws loot; the stages grow back one at a time.
class ResourceScript : public Component {
public:
    /// The hitter who gathers with the player's tools.
    static constexpr std::string_view kByPlayer = "Player";

    Prefab resourcePrefab;
    Ref<Object> resourceTransforms;  ///< Where the loot appears.
    int parts = 0;                   ///< A node without any is not chopped.
    /// `Wood` makes a tree, `Apple` a fruit tree, and anything else a mine.
    ResourceType resourceType = ResourceType::Iron;
    std::vector<Ref<ParticleEffect>> particles;
    /// A tree shows one stage at a time, and its stump last. Other nodes show them all, and lose them in order.
    std::vector<Ref<Object>> objectParts;
    std::vector<Ref<Renderer>> meshRenderer;  ///< One for each stage.
    Material hitMaterial, defaultMaterial;
    int destroyIndex = 0;           ///< How many stages have been taken.
    Ref<FeedbackPlayer> feedbacks;  ///< Found at the start: the first on the node or below it.
    Ref<Object> regenImageRoot;
    Ref<Image> regenImage;
    Vec3 canvasOffset{0, 2, 0};

    /// Whether that is the tag of a tree, a mine or a fruit tree.
    static bool IsNodeTag(std::string_view tag);

    bool CanCollect() const;
    /// `type` is who struck: "Player" or "Lumberjack".
    void OnHit(std::string_view type);
    void ChopTheTree(std::string_view type) { OnHit(type); }
    void DestroyTree();

private:
    void OnStart() override;
    void OnEnable() override;

    bool IsTree() const { return resourceType == ResourceType::Wood; }
    bool IsDepleted() const;
    void ShowStages();
    Routine Hit(Ref<Renderer> renderer, bool byPlayer);
    int CountDrops(bool byPlayer) const;
    Routine TreePartsCreate();
    Routine FillBar(float seconds);

    Ref<GamePlayController> gamePlayController_;
    RoutineHandle regrowth_;
};

}  // namespace tide
