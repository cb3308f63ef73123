#pragma once

// What the prefabs of fighters and fixtures share.

#include <string>
#include <string_view>

#include "content/windows/kit/skin.h"
#include "engine/core/result.h"
#include "engine/scene/object.h"
#include "game/core/data/tags.h"
#include "game/player/enemies/enemy_type.h"

namespace tide {

class Collider;
class DataLinks;
class Image;
class NavAgent;
class NavObstacle;
class SoundManager;
class Text;

NavAgent& AddWalker(Object& root, float speed, float radius);
/// Makes `body` something that shots hit and traps notice.
Collider& AddFighterBody(Object& body, std::string_view tag, Layer layer, float radius, float height);

/// Makes `root` a solid box that can be damaged, with a zone around it in which the player hacks at it.
NavObstacle& MakeHostileBlock(Object& root, EnemyKind kind, Vec3 size, Layer layer = layers::kEnemy);

/// A health bar with a number on it.
struct HealthGauge {
    Object& canvas;
    Image& fill;
    Text& number;
};
HealthGauge AddHealthGauge(Object& parent, float height, Tone tone, float width = 64);

/// A marked patch of ground with a trigger, which tells the player where to stand.
Object& AddStandingSpot(Object& parent, Vec3 localPosition, std::string_view tag, std::string icon);

// Both do nothing in a scene without the game controller.
void PlaySound(void (SoundManager::*sound)());
void PlayCommonFeedback(std::string_view name);

/// Lets designer data name items.
DataLinks ItemLinks();

/// Reads enemies.json, and keeps nothing of it.
Status CheckEnemyData();

}  // namespace tide
