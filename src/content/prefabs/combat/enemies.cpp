/*
 * Builds the walking enemies from the figures, weapons and numbers of their kind. BuildEnemy looks
 * the kind up in a static table read from enemies.json and scales its numbers by the strength
 * asked for; then it arms the script, fills its loot and attaches its effects, once the fields
 * that those steps read are set. Hunters differ from the others in how far they see and in having
 * no obstacle mask. PlacePatrol and PlaceBoss place such a prefab and add a route to stroll or a
 * box that starts the fight.
 */
#include "content/prefabs/combat/enemies.h"

#include <algorithm>
#include <optional>

#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/projectiles.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/world_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/record.h"
#include "engine/ui/slider.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/pickups/item_script.h"
#include "game/player/enemies/boss_trigger_script.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/enemies/patrols.h"

namespace tide {
namespace {

constexpr int kHuntingRange = 200;
/// How far beyond its reach a target must get during the wind-up for the blow to miss.
constexpr float kDodge = 0.6f;
/// A faint light of their own, by which they can be told at night and in the dungeon.
constexpr Color kEmbers{0.13f, 0.05f, 0.03f};

struct LootEntry {
    ItemData_Scriptable* item = nullptr;
    int count = 1;

    void Describe(Fields& fields) {
        fields("item", item);
        fields("count", count, {.min = 1});
    }
};

// One kind's numbers before scaling, with distances in plain units. Sight and range are squared
// when the script is filled, while reach is passed on as it is.
struct Tuning {
    Foe foe = Foe::Brawler;
    int health = 1, damage = 0, experience = 0;
    float speed = 0, sight = 0, reach = 0, range = 0;
    std::vector<LootEntry> loot;

    void Describe(Fields& fields) {
        fields("foe", foe);
        fields("health", health, {.min = 1});
        fields("damage", damage, {.min = 0});
        fields("speed", speed, {.min = 0});
        fields("experience", experience, {.min = 0});
        fields("sight", sight, {.min = 0});
        fields("reach", reach, {.min = 0});
        fields("range", range, {.min = 0});
        fields("loot", loot);
    }
};

// Lives as a static, so the file is read when the first enemy is built and not again for later
// ones. If it fails to load, the error is logged and lookups go on with the entries there are.
class Bestiary {
public:
    Bestiary() {
        if (const Status status = LoadData("enemies.json", entries_, ItemLinks()); !status) {
            Log::Error("{}", status.Error());
        }
    }

    const Tuning& Of(Foe foe) {
        const auto entry = std::ranges::find(entries_, foe, &Tuning::foe);
        if (entry != entries_.end()) return *entry;
        Log::Error("enemies.json has no entry for {}", EnumName(foe));
        // The added entry has 1 health and no damage, speed or loot. The next lookup finds it, so
        // the error is logged once per kind. Adding may move the entries, so a reference from an
        // earlier call must not be kept across this one.
        return entries_.emplace_back(Tuning{.foe = foe});
    }

private:
    std::vector<Tuning> entries_;
};

// Spiders and the boss have no raider figure. A new kind without a case here would get none
// either, and BuildFigure would then build it as the boss.
std::optional<RaiderKind> RaiderKindOf(Foe foe) {
    switch (foe) {
        case Foe::Brawler: return RaiderKind::Unarmed;
        case Foe::Cutthroat: return RaiderKind::Melee;
        case Foe::Gunner: return RaiderKind::Gun;
        case Foe::Sniper: return RaiderKind::Sniper;
        case Foe::Captain: return RaiderKind::Captain;
        case Foe::Spider:
        case Foe::Boss: break;
    }
    return std::nullopt;
}

EnemyFigure BuildFigure(Object& root, Foe foe) {
    if (const std::optional<RaiderKind> kind = RaiderKindOf(foe)) return BuildRaider(root, *kind);
    return foe == Foe::Spider ? BuildSpider(root) : BuildBoss(root);
}

// The figure's shoot points decide the class of weapon: with any it is a gun; without them a held
// model means a blade, and no model means bare hands. Reads bot.damage, so the scaled damage must
// be set before this call.
void Arm(EnemyScript& bot, Foe foe, const HeldWeapon& held, const Tuning& tuning) {
    BotGunType& weapon = bot.botType.gunType;
    if (held.shootPoints.empty()) {
        bot.botType.botWeaponType = held.model ? BotWeapon::Melee : BotWeapon::NoWeapon;
        weapon.meleeObject = held.model;
        weapon.meleeDamage = bot.damage;
        return;
    }
    bot.botType.botWeaponType = BotWeapon::Gun;
    weapon.gunObject = held.model;
    weapon.shootPoint = held.shootPoints.front();
    weapon.muzzleEffect = held.muzzleEffect;
    weapon.gunDamage = bot.damage;
    // Squared, like the sight in BuildEnemy: a range of 8 is stored as 64.
    weapon.attackRange = Square(tuning.range);
    weapon.gunType = foe == Foe::Sniper ? GunType::Sniper : GunType::HuntingRifle;
    weapon.bulletPrefab = foe == Foe::Sniper ? SniperBulletPrefab() : RaiderBulletPrefab();
    if (foe == Foe::Sniper) weapon.hiddenEffect = effects::Attach(effects::Poof(), bot.object());
}

/// Loot that is seen to fly before it can be taken, however near the player stands.
Prefab Airborne(const Prefab& loot) {
    const auto build = [loot](Object& root) {
        loot.build(root);
        // Needs an ItemScript somewhere in the loot. FillPockets wraps only the tuned loot this
        // way; what the options give is used as it comes.
        root.GetInChildren<ItemScript>()->StartColliderSwitch();
    };
    return {loot.name, build};
}

// Loot given in the options replaces the tuned loot entirely, and tuned entries without an item
// are passed over. The prize is kept apart from both, and its presence alone switches the loot
// type to scripted.
void FillPockets(EnemyScript& bot, const Tuning& tuning, const FoeOptions& options) {
    bot.experience = ScaledExperience(tuning.experience, options.strength);
    bot.experiencePrefab = ExperienceOrbPrefab();
    bot.loots = options.loot;
    for (const LootEntry& entry : tuning.loot) {
        if (options.loot.empty() && entry.item)
            bot.loots.push_back(Airborne(LootPrefab(entry.item->itemName, entry.count)));
    }
    bot.scriptedLoots = options.prize;
    bot.lootType = options.prize.empty() ? LootType::None : LootType::Scripted;
}

void Dress(EnemyScript& bot, Foe foe, const EnemyFigure& figure) {
    Object& body = bot.object();
    bot.mesh = {figure.body};
    figure.body->material.emission = kEmbers;
    bot.hiddenMaterial = Material::Ghost(0.22f);
    bot.damageNumbers = DamageNumbers();
    bot.feedBacks = body.Add<FeedbackPlayer>();
    const float jolt = foe == Foe::Boss ? 0.06f : 0.2f;
    bot.feedBacks->steps = {
        feedback::ScalePunch{.strength = jolt, .seconds = 0.22f, .target = figure.root, .squash = true}};
    bot.OnDeath.Subscribe(&bot, [&body] {
        // Put into the scene at the body's position, not attached to it, so the dust does not go
        // when the body does.
        Instantiate(effects::Dust(), body.Position());
        PlaySound(&SoundManager::PoofSound);
    });

    if (foe == Foe::Boss) {
        bot.hitMaterial.overlay.a = 0.4f;  // It is hit so often that a full flash would hide its wind-up.
        bot.stonesParticle = effects::GroundUp();
        bot.stonesParticlePos = figure.impactPoint;
        bot.triggerDrop = effects::Dust();
        bot.OnDeath.Subscribe(&bot, [] { PlayCommonFeedback("SlowMotion"); });
        // The boss gets no bar over its head and no attached puff; what follows is for the other
        // kinds.
        return;
    }
    bot.healthBar = AddWorldBar(body, figure.height + 0.4f, Tone::Red, foe == Foe::Captain ? 72 : 52);
    bot.canvas = bot.healthBar->object().Parent();
    bot.dieParticle = effects::Attach(effects::Poof(), body);
    if (foe == Foe::Spider)
        bot.animator->Bind("AttackAnimationVoid", &bot, [] { PlaySound(&SoundManager::SpidersAttack); });
}

void BuildEnemy(Object& root, Foe foe, const FoeOptions& options) {
    const Tuning& tuning = Static<Bestiary>().Of(foe);
    const bool isBoss = foe == Foe::Boss;
    // Added before the figure is built, so that it is the root's first child, as callers are
    // promised.
    Object& body = root.AddChild("Body");
    const EnemyFigure figure = BuildFigure(root, foe);
    figure.animator->posesOnDemand = true;

    EnemyScript& bot = body.Add<EnemyScript>();
    bot.parent = root;
    bot.animator = figure.animator;
    bot.enemyID = EnumName(foe);
    bot.enemyType = body.Add<EnemyType>(isBoss               ? EnemyKind::Boss
                                        : foe == Foe::Spider ? EnemyKind::Mob
                                                             : EnemyKind::Bot);
    bot.navMeshAgent = AddWalker(root, tuning.speed, isBoss ? 1.0f : 0.5f);
    // As tall as a man at least, or shots would pass over a spider.
    AddFighterBody(body, tags::kEnemy, layers::kEnemy, isBoss ? 1.1f : 0.55f, std::max(figure.height, 2.0f));

    bot.maxHealth = std::round(static_cast<float>(tuning.health) * options.strength);
    bot.damage = ScaledDamage(tuning.damage, options.strength);
    bot.remainingDistance = tuning.reach;
    // With a reach of 1.5 the target has to be more than 2.1 away for the blow to miss.
    bot.zoneRadius = tuning.reach + kDodge;
    // Stored squared: a sight of 10 gives 100, and a hunter gets 40000.
    bot.fov = options.hunts ? kHuntingRange * kHuntingRange : RoundToInt(Square(tuning.sight));
    if (!options.hunts) bot.obstacleMask = layers::kObstacle;

    Arm(bot, foe, figure.weapon, tuning);
    FillPockets(bot, tuning, options);
    Dress(bot, foe, figure);
}

}  // namespace

Status CheckEnemyData() {
    std::vector<Tuning> entries;
    return LoadData("enemies.json", entries, ItemLinks());
}

// At strength 1 the damage is unchanged, as (1 + 1) / 2 is 1. Strength 1.6 turns 10 into 13, where
// health would go from 10 to 16.
int ScaledDamage(int damage, float strength) {
    return RoundToInt(static_cast<float>(damage) * (1 + strength) / 2);
}

// Three of the four parts are fixed, so at strength 1.6 an experience of 20 becomes only 23.
int ScaledExperience(int experience, float strength) {
    return RoundToInt(static_cast<float>(experience) * (3 + strength) / 4);
}

void PrepareFigures(const std::vector<Foe>& foes) {
    const bool draws = Platform::Current().GetDisplay().CanDraw();
    for (const Foe foe : foes) {
        const std::optional<RaiderKind> kind = RaiderKindOf(foe);
        // The boss has no raider kind and is no spider, so this passes over it.
        if (!kind && foe != Foe::Spider) continue;
        const MeshPtr body = kind ? PrepareRaider(*kind) : PrepareSpider();
        if (draws) Graphics::Current().Upload(body);
    }
}

Prefab EnemyPrefab(Foe foe, FoeOptions options) {
    // The lambda holds its own copy of the options, so the prefab can be built again after the
    // caller's are gone.
    return {std::string(EnumName(foe)), [foe, options](Object& root) { BuildEnemy(root, foe, options); }};
}

Prefab RaiderCaptainPrefab() {
    return {"Evil_Hero", [](Object& root) { BuildRaider(root, RaiderKind::Captain); }};
}

Object& PlacePatrol(Foe foe, const std::vector<Vec3>& route, FoeOptions options) {
    constexpr float kStrollSpeed = 1.5f;
    const Wiring wiring;
    // The route must hold at least one stop: the patroller is placed on the first, which is also
    // among its destinations.
    Object& root = Place(EnemyPrefab(foe, std::move(options)), route.front());
    EnemyScript& bot = *root.GetInChildren<EnemyScript>();
    bot.taskBot = true;

    PatrolScript& patrol = root.Add<PatrolScript>();
    patrol.navMeshAgent = bot.navMeshAgent;
    patrol.animator = bot.animator;
    patrol.fighter = bot;
    // Swaps the speeds in one step: the agent starts at the stroll's 1.5, and its tuned speed is
    // kept in the patrol.
    patrol.fighterSpeed = std::exchange(bot.navMeshAgent->speed, kStrollSpeed);
    for (Vec3 stop : route) patrol.patrolDestinations.emplace_back(Object::Create("PatrolStop", stop));
    return root;
}

Object& PlaceBoss(Vec3 position, float heading, Vec3 triggerCenter, Vec3 triggerSize, FoeOptions options) {
    const Wiring wiring;
    Object& boss = Place(EnemyPrefab(Foe::Boss, std::move(options)), position, heading);
    // Stands on its own in the scene, not under the boss, so the box does not move along with it.
    Object& trigger = Object::Create("BossTrigger", triggerCenter);
    trigger.SetTag(tags::kBossTrigger);
    trigger.SetLayer(layers::kZone);
    trigger.Add<BoxCollider>(triggerSize).SetTrigger();
    trigger.Add<BossTriggerScript>().targetTransform = boss;
    // A trigger that outlived its boss would show a bar that nothing takes away.
    boss.GetInChildren<EnemyScript>()->OnDeath.Subscribe(&trigger, [&trigger] { trigger.SetActive(false); });
    return boss;
}

}  // namespace tide
