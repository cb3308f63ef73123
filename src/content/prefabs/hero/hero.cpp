/*
 * Assembles the hero under the game controller: progression first, then the root with its two main
 * components, the figure, and what hangs on them. Player and PlayerCombat share the figure's
 * animator, aim constraint and hands, and the later helpers fill in fields of both. The order in
 * AddHero matters, as the body reads the loaded statistics and the animation events need the
 * animator that Dress sets. Perks, popups and feedback are prepared here and left for the game
 * code to trigger.
 */
#include "content/prefabs/hero/hero.h"

#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/palette.h"
#include "content/prefabs/combat/projectiles.h"
#include "content/prefabs/hero/before_the_crowd.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/record.h"
#include "engine/ui/floating_joystick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/progression/perks_controller.h"

namespace tide {
namespace {

constexpr float kRadius = 0.45f;
constexpr float kHeight = 1.9f;

/// The joystick turns the hero at once; this swings his figure round after him, so that the eye can follow.
class SmoothTurn : public Component {
    // Starts from the parent's present heading, so that the figure does not swing round from an
    // old one when it is enabled again.
    void OnEnable() override { facing_ = object().Parent()->Rotation(); }

    // Moves the figure a share of the remaining angle each frame. The exponential makes that share
    // fit the frame time: about 0.31 at 60 frames a second and 0.52 at 30, which leaves the same
    // angle after the same time.
    void OnFrame() override {
        constexpr float kBriskness = 22;
        const Quat wanted = object().Parent()->Rotation();
        // Both must hold before the work can be skipped: the swing has caught up, and the figure
        // sits straight in its parent.
        if (facing_ == wanted && object().LocalRotation() == Quat()) return;
        facing_ = Slerp(facing_, wanted, 1 - std::exp(-kBriskness * Time::Delta()));
        // The world rotation is set, because the parent has already turned and a local one would
        // turn with it. Below the threshold the figure snaps to its parent, as the easing alone
        // would only creep closer.
        if (Angle(facing_, wanted) > 0.5f) return object().SetRotation(facing_);
        facing_ = wanted;
        object().SetLocalRotation({});
    }

    Quat facing_;
};

// Reads the file into the static record of its type and returns a pointer to it, so the caller
// does not own it. A failed read is logged, and the pointer is still not null: the game goes on
// with whatever the record then holds.
template <class Record>
Record* LoadDefaults(std::string_view fileName) {
    Record& record = Static<Record>();
    if (const Status status = LoadData(fileName, record); !status) Log::Error("{}", status.Error());
    return &record;
}

// Needs player.gamePlayController and its playerStats, from which the agent takes its speed.
void AddBody(Player& player) {
    Object& root = player.object();
    root.SetTag(tags::kPlayer);
    root.SetLayer(layers::kPlayer);
    // Half a turn makes him face south, toward a camera that looks north.
    root.SetRotation(Euler(0, 180, 0));
    root.Add<RigidBody>(Motion::Kinematic);
    // The centre is at half the height, which puts the capsule's lower end at the root, where his
    // feet are.
    root.Add<CapsuleCollider>(kRadius, kHeight, Vec3(0, kHeight / 2, 0));

    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = player.gamePlayController->playerStats->playerSpeed;
    agent.radius = kRadius;
    // The agent only moves him. His heading is set elsewhere, and SmoothTurn follows it.
    agent.updateRotation = false;
    agent.avoidsOthers = false;
    player.navMeshAgent = agent;
    player.parent = root;
    player.rotationSpeed = 6;
}

// Hands the parts of the built figure to the fields of Player. It must run before
// BindAnimationEvents, which dereferences player.animator.
void Dress(Player& player, const HeroFigure& figure) {
    player.animator = figure.animator;
    player.rig = figure.aim;
    // Both begin as the figure's own body renderer.
    player.bodyRenderer = player.currentArmorGo = figure.body;
    player.armorsSkins = figure.armorSkins;
    player.meleeWeaponsParent = figure.meleeWeaponsParent;
    player.axeParent = figure.axeParent;
    player.pickAxeParent = figure.pickAxeParent;
    player.gunWeaponsParent = figure.gunWeaponsParent;
    player.bowsParent = figure.bowsParent;
    player.armorParent = figure.armorParent;
    // The tools are listed as they hang on the racks now, axes before pickaxes; one hung there
    // later would not be in the list.
    for (const auto& rack : {figure.axeParent, figure.pickAxeParent}) {
        for (Object* tool : rack->Children()) player.tools.tools.push_back(tool);
    }
    player.hitMaterial = Material::Flash(palette::kDanger);
    player.hidedMaterial = {.tint = Color::Hex(0x9CD8A0, 0.7f)};
}

// Sets up what he holds, gives and shoots. The controller's allItemsData must be set already, as
// its items are walked here.
void GiveHands(Player& player, PlayerCombat& combat) {
    // One point in front of his chest serves as the place for items and for money, for both
    // components.
    Object& hands = player.object().AddChild("Hands", {0, 1, 0.2f});
    player.itemHandleTransfroms = {hands};
    player.moneyTakingPosition = combat.itemTakingPosition = hands;
    player.bomb = BombPrefab();
    // What he gives to a station flies under the item's name, and what he takes under that name in lower case.
    for (const char* goods : {"Wood", "Iron", "iron", "charcoal"}) player.resourcePrefabs.push_back(GoodsPrefab(goods));
    // The money model under another name: only the build function is taken from GoodsPrefab.
    player.resourcePrefabs.push_back({"MoneyPrefab", GoodsPrefab("Money").build});

    // By reference, since the ammunition is written into the item database itself and so is seen
    // by whoever reads those items.
    for (ItemData_Scriptable& item : player.gamePlayController->allItemsData->item) {
        const bool isGoods = item.craftItemType == CraftItemType::Resource;
        if (isGoods) combat.resourcePrefabs.push_back(GoodsPrefab(item.itemName));
        // This comes after the goods step, because a resource that is no gun would otherwise be
        // skipped before its prefab was added.
        if (!item.gunweapon) continue;
        // A bow gets arrows, and any other item marked as a gun gets bullets.
        item.ammoPrefab = item.weaponType == WeaponType::Bow ? PlayerArrowPrefab() : PlayerBulletPrefab();
    }
}

// Adds a hidden badge to the row and to player.perks, in the order of the calls. A badge for a
// perk that does not last also gets Fleeting.
void AddPerkIcon(Player& player, Object& row, std::string name, std::string icon, bool lasts) {
    Object& badge = AddImage(row, std::move(name), Sized(36, 36), Sprite(std::move(icon))).object();
    badge.SetActive(false);
    badge.Add<PopIn>(0.2f);
    if (!lasts) badge.Add<Fleeting>(1.0f);
    player.perks.push_back(badge);
}

void AddOverheadSigns(Player& player) {
    Object& canvas = AddWorldCanvas(player.object(), "Overhead", {0, kHeight + 0.65f, 0}, {240, 22});
    player.healthBar = AddBar(canvas, "Health", Sized(68, 18), Tone::Green);
    player.healthText = AddBarText(*player.healthBar, 17);
    // The slider field is the bar's own object, so switching it off hides the bar until it is
    // wanted.
    player.healthSlider = player.healthBar->object();
    player.healthSlider->SetActive(false);

    Object& row = AddRow(canvas, "Perks", Centered(Pin::kTop, {0, 22}, {160, 36}), 2);
    // The first two badges are passing signs, and the last two stay up while shown.
    AddPerkIcon(player, row, "AddHealth", "Apple", false);
    AddPerkIcon(player, row, "LifeLeech_Plus", "PerkLifeLeech", false);
    AddPerkIcon(player, row, "LastStand", "PerkLastStand", true);
    AddPerkIcon(player, row, "EnduringSpirit", "PerkSurvivor", true);

    const TextStyle warning = kLabelText.Size(28).Tint(palette::kFlame).OneLine();
    player.enemyIsNear = AddLabel(canvas, "hero.enemyNear", Centered(Pin::kTop, {0, 60}, {300, 36}), warning).object();
    player.enemyIsNear->SetActive(false);
}

// Each sequence gets a child object to itself, so no two FeedbackPlayers share one. Hence a step
// that is to act on something else must name it.
FeedbackPlayer& AddFeedback(Player& player, std::string name, std::vector<feedback::Step> steps) {
    FeedbackPlayer& feedback = player.object().AddChild(std::move(name)).Add<FeedbackPlayer>();
    feedback.steps = std::move(steps);
    return feedback;
}

void AddEffects(Player& player, PlayerCombat& combat, const HeroFigure& figure) {
    using namespace feedback;
    Object& root = player.object();
    // The sparks are kept as a prefab, while the four effects below are attached to the hero and
    // move with him.
    player.meleeAttackEffect = effects::HitSparks();
    player.levelUp = effects::Attach(effects::LevelUp(), root);
    player.healthFilled = effects::Attach(effects::Heal(), root);
    player.experienceGain = effects::Attach(effects::Sparkle(palette::kEnergy), root, kUp);
    player.hiddenParticle = effects::Attach(effects::Chips(palette::kLeafLight), root, kUp);

    player.hitFeedBacks = AddFeedback(player, "Hurt", {CameraShake{0.12f, 0.18f}, Haptic{0.7f, 0.05f}});
    // The figure is named as the target, as the player of this feedback sits on an empty child
    // whose scale shows nothing.
    player.scaleShake = AddFeedback(player, "Proud", {ScalePunch{0.3f, 0.6f, figure.root}});
    combat.meleeAttackFeedback = AddFeedback(player, "Blow", {CameraShake{0.07f, 0.12f}, Haptic{0.5f}});
    combat.rangedAttackFeedback = AddFeedback(player, "Recoil", {CameraShake{0.04f, 0.1f}, Haptic{0.35f}});
    combat.mineFeedbacks = AddFeedback(player, "Toil", {CameraShake{0.04f, 0.1f}, Haptic{0.3f}});

    player.damageNumber = HurtNumbers();
    player.healthNumber = HealNumbers();
    player.collectedResources = GainNumbers();
    player.criticalDamage = PopupWords("hero.critical", palette::kFire);
    player.dodgeAttack = PopupWords("hero.dodge", palette::kEnergy);
    player.dodgeAttack.rise *= 2;  // Clear of the damage number that comes with it.
    player.levelUpPopUp = PopupWords("hero.levelUp", palette::kGold);
    player.levelUpPopUp.fontSize = 44;
    player.levelUpPopUp.rise = 150;
    player.levelUpPopUp.seconds = 1.6f;
}

void SetUpSenses(PlayerCombat& combat, const HeroFigure& figure) {
    using namespace layers;
    combat.enemyLayerMask = {kEnemy, kObstacle};
    combat.obstacleLayerMask = kObstacle;
    combat.resourceMask = kResourceNode;
    // The same constraint that Dress stored as player.rig, so both components steer one aim.
    combat.multiAimConstraint = figure.aim;
    combat.aimTarget = figure.aimTarget;
    // A node's body is only for blows to find; the zone around it is what he steps into.
    Physics::SetLayersCollide(kPlayer, kResourceNode, false);
}

// The strings must match the event names in the hero's clips. Sounds and the start of a blow go to
// Player, and the moments at which something is hit or broken go to PlayerCombat. Both objects are
// bound by address.
void BindAnimationEvents(Player& player, PlayerCombat& combat) {
    Animator& animator = *player.animator;
    animator.Bind("FootStepSound", &player, &Player::FootStepSound);
    animator.Bind("SwooshSound", &player, &Player::SwooshSound);
    animator.Bind("ChopSound", &player, &Player::ChopSound);
    animator.Bind("MeleeAttack", &player, &Player::MeleeAttack);
    animator.Bind("PerformMeleeDamage", &combat, &PlayerCombat::PerformMeleeDamage);
    animator.Bind("PerformRangedShot", &combat, &PlayerCombat::PerformRangedShot);
    animator.Bind("OnChopHit", &combat, &PlayerCombat::OnChopHit);
    animator.Bind("DestroyTheDestroyable", &combat, &PlayerCombat::DestroyTheDestroyable);
    animator.Bind("OnDestroyAnimationEnd", &combat, &PlayerCombat::OnDestroyAnimationEnd);
}

Prefab LifeLeechOrbPrefab() {
    return {"LifeLeechOrb", [](Object& root) {
                root.Add<MeshRenderer>(SharedMesh("LifeLeechOrb", [](MeshBuilder& b) {
                    b.PaintGlow(palette::kDanger, 0.6f).Sphere({}, 0.26f).Cone({0, 0.12f, 0}, 0.22f, 0.38f);
                }));
                // The position is read when the burst plays, so the sparkle appears where the orb
                // has got to. The reference to the root is held by a component of that root.
                const auto burst = [&root] { Instantiate(effects::Sparkle(palette::kDanger), root.Position()); };
                root.Add<FeedbackPlayer>().steps = {burst};
            }};
}

// Loads the statistics and perks before anything of the hero is built, since AddBody reads his
// speed from them.
void AddProgression(GamePlayController& game) {
    game.playerStats = LoadDefaults<PlayerStats_Scriptable>("hero.json");
    game.perksData = LoadDefaults<Perks_Scriptable>("perks.json");

    Object& progression = game.object().AddChild("Progression");
    game.experienceController = progression.Add<ExperienceController>();
    game.experienceController->gamePlayController = game;
    game.perksController = progression.Add<PerksController>();
    game.perksController->gamePlayController = game;
    game.perksController->lifeLeechPrefab = LifeLeechOrbPrefab();
}

}  // namespace

void AddHero(GamePlayController& game) {
    AddProgression(game);
    SetUpDropLayers();

    Object& root = game.object().AddChild("Hero");
    Player& player = root.Add<Player>();
    PlayerCombat& combat = root.Add<PlayerCombat>();
    game.player = player;
    player.gamePlayController = game;
    // Taken over once, so the controller must have its joystick before this call.
    player.floatingJoystick = game.floatingJoystick;

    // The figure hangs under a "Stance" child rather than the root. The root can then turn at once
    // for movement and colliders, while SmoothTurn eases only what is seen.
    const HeroFigure figure = BuildHero(root.AddChild("Stance").Add<SmoothTurn>().object());
    root.Add<BeforeTheCrowd>(*figure.body);
    AddBody(player);
    Dress(player, figure);
    GiveHands(player, combat);
    AddOverheadSigns(player);
    AddEffects(player, combat, figure);
    SetUpSenses(combat, figure);
    BindAnimationEvents(player, combat);
}

}  // namespace tide
