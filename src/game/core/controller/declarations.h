/*
 * Forward-declares types that the controller's header names only through pointers, references and
 * smart pointers. An incomplete type is enough for those, but a source file that calls into one of
 * them must include its real header, as the controller's sources do for `Player`.
 */
#pragma once

// Everything that the game controller points at, so that including it brings in none of their headers.

namespace tide {

class BrokenItemWindow;
class BuildingsManager;
class Button;
class CanvasGroup;
class CollectedAtScene;
class CraftSystem;
class DialogPanelScript;
class ExperienceController;
class FeedBacks_Controller;
class FeedbackPlayer;
class FloatingJoystick;
class Image;
class InternetController;
class Inventory_Container;
class LocalizationManager;
class MissionPointerUI;
class ParticleEffect;
class PerksController;
class PerksManger;
class Player;
class QuestManager;
class ResourcesData_Scriptable;
class RewardUIController;
class RoundSkillsManager;
class SaveController;
class ScenesController;
class ScenesTimerScript;
class ScrollsData;
class ShipBattleUIController;
class Slider;
class SoundManager;
class SpritesContainer;
class Text;
class TowerManager;
class TutorialScript;
class UIButtonContainers;
class UIObjects;
class VirtualCamera;
class VistarigCameraManager;
class WaveController;
class WeaponUIController;

// Keep `class` or `struct` as in the definition: compilers may warn about a mismatch, and on some
// ABIs the keyword is part of the mangled name.
struct AllItemsData;
struct AllShipsData;
struct ArmorData;
struct ArmyData;
struct BoughtBuildings;
struct GameData_Scriptable;
struct InventoryData;
struct ItemInstance;
struct Perks_Scriptable;
struct PlayerShipsData;
struct PlayerStats_Scriptable;
// Passed by reference to CheckTheScene, and not held.
struct Scene;

}  // namespace tide
