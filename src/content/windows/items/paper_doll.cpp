#include "content/windows/items/paper_doll.h"

#include <map>

#include "content/art/figures/figures.h"
#include "content/art/figures/hero_models.h"
#include "content/windows/items/item_widgets.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

constexpr float kSlotSide = 72;
constexpr Color kBackground = Color::Hex(0x8FD6EE);

std::string NameOf(const ItemPtr& item) {
    return item && item->baseItemData ? item->baseItemData->itemName : std::string();
}

/// Poses a double, so that the hero himself may be running or fighting meanwhile.
TexturePtr PaintHero(const std::string& armor, const std::string& weapon) {
    Object& studio = Object::Create("Studio");
    const HeroFigure hero = BuildHero(studio);
    if (!armor.empty()) hero.body->mesh = HeroMesh(armor);
    if (Object* held = weapon.empty() ? nullptr : hero.meleeWeaponsParent->FindChild(weapon)) held->SetActive(true);
    hero.animator->Pose();
    TexturePtr picture = PictureOf(*hero.root, {.size = 320, .angles = {10, 198, 0}, .outline = palette::kInk});
    studio.SetActive(false);
    Destroy(studio);
    return picture;
}

/// Keeps an image dressed like the player. Where there is a screen, each new look is painted as soon as the player
/// takes it on, while the bag is still closed: painting takes a good part of a frame, which the bag's first frame,
/// busy with its own icons, cannot spare.
class HeroPortrait : public Component {
public:
    HeroPortrait(GamePlayController& game, Image& image) : game_(game), image_(image) {}

private:
    void OnLateFrame() override {
        // It lives on the controller, which outlasts a bag built into a scene such as the Workshop.
        if (!image_) return Destroy(*this);
        const bool isShown = image_->object().IsActive();
        if (!game_->player || (!isShown && !Platform::Current().GetDisplay().CanDraw())) return;
        const std::string armor = NameOf(game_->player->equippedArmor);
        const std::string weapon = NameOf(game_->player->equippedMeleeWeapon);
        const std::string name = "Hero " + armor + " " + weapon;
        Sprite& picture = pictures_[name];
        if (!picture) {
            picture = Sprite(name, PaintHero(armor, weapon));
            if (!isShown) picture.OwnTexture()->Pixels();
        }
        image_->sprite = picture;
    }

    Ref<GamePlayController> game_;
    Ref<Image> image_;
    std::map<std::string, Sprite> pictures_;
};

bool IsWornThere(const ItemData_Scriptable& item, ArmorSlot::EquiepmentType type) {
    using enum ArmorSlot::EquiepmentType;
    switch (type) {
        case Armor: return item.armor;
        case Melee: return item.meleeweapon;
        case GunWeapon: return item.gunweapon;
        case Axe: return item.axe;
        case PickAxe: return item.pickAxe;
        case Helmet: return false;
    }
    return false;
}

ArmorSlot& AddWornSlot(Object& column, ArmorSlot::EquiepmentType type, std::string hintIcon,
                       const AllItemsData& items) {
    const SlotParts tile = AddItemTile(column, "Worn", Sized(kSlotSide, kSlotSide));
    ArmorSlot& slot = tile.frame.object().Add<ArmorSlot>();
    slot.equiepmentType = type;
    slot.equipmentIcon = tile.icon;
    // What the hero wears is known only once the save is read, and is shown only as the bag opens.
    for (const ItemData_Scriptable& item : items.item) {
        if (IsWornThere(item, type)) tile.icon.laterSprites.push_back(item.itemSprite);
    }
    Image& hint = AddIcon(slot.object(), std::move(hintIcon), Filling({13, 11, 13, 15}));
    hint.color = kBlack.WithAlpha(0.16f);
    slot.emptyHint = hint.object();
    return slot;
}

}  // namespace

void AddPaperDoll(Inventory_Container& inventory, Object& parent, const Placement& placement) {
    Object& stage = AddImage(parent, "PaperDoll", placement, SurfaceSprite(Surface::Slot), kBackground).object();
    AddImage(stage, "Halo", Centered(Pin::kCenter, {0, 6}, {300, 240}), GlowSprite(), kWhite.WithAlpha(0.9f));
    AddImage(stage, "Sand", Centered(Pin::kBottom, {0, 38}, {190, 42}), DiscSprite(), palette::kSand);
    AddImage(stage, "Shadow", Centered(Pin::kBottom, {0, 38}, {104, 22}), DiscSprite(), palette::kSandWet);
    Image& hero = AddImage(stage, "Hero", Pinned(Pin::kBottom, {0, 24}, {222, 222}));
    inventory.gamePlayController->object().Add<HeroPortrait>(*inventory.gamePlayController, hero);

    using enum ArmorSlot::EquiepmentType;
    const AllItemsData& items = *inventory.gamePlayController->allItemsData;
    Object& arms = AddColumn(stage, "Arms", Pinned(Pin::kLeft, {14, 2}, {kSlotSide, 232}), 5);
    inventory.meleeSlot = AddWornSlot(arms, Melee, "IronSword", items);
    inventory.weaponSlot = AddWornSlot(arms, GunWeapon, "Pistol", items);
    inventory.armorSlot = AddWornSlot(arms, Armor, "IronArmor", items);
    Object& tools = AddColumn(stage, "Tools", Pinned(Pin::kRight, {-14, 2}, {kSlotSide, 232}), 5);
    inventory.axeSlot = AddWornSlot(tools, Axe, "IronAxe", items);
    inventory.pickAxeSlot = AddWornSlot(tools, PickAxe, "IronPickaxe", items);
}

}  // namespace tide
