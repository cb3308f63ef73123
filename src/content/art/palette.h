/*
 * Names the colours that the models draw on, grouped by what they stand for. They are compile-time
 * constants, so tables and other constants can be built from them, and being inline they can be
 * included in many sources without clashing. Several are shared by unrelated models, so a new
 * value shows in more places than its group suggests.
 */
#pragma once

#include "engine/math/color.h"

/// The game's colours. Take one of these, or a `Shade` of it, before making up another.
namespace tide::palette {

// Land and sea.
inline constexpr Color kGrass = Color::Hex(0x7CC05A);
// Light and dark tones are values of their own, not derived from the base colour, so a new base
// needs new tones as well.
inline constexpr Color kGrassLight = Color::Hex(0x9AD264);
inline constexpr Color kGrassDark = Color::Hex(0x5FAA52);
inline constexpr Color kLeaf = Color::Hex(0x4FAE4C);
inline constexpr Color kLeafLight = Color::Hex(0x8FD14F);
inline constexpr Color kLeafDark = Color::Hex(0x2F8751);
inline constexpr Color kSand = Color::Hex(0xF0DCA0);
inline constexpr Color kSandWet = Color::Hex(0xD9BE84);
inline constexpr Color kDirt = Color::Hex(0xD2AA6E);
inline constexpr Color kSoil = Color::Hex(0x8C6244);
inline constexpr Color kShallows = Color::Hex(0x5FD0D0);
// The middle of the Oasis is a blend of 45 percent from kShallows toward this.
inline constexpr Color kDeepSea = Color::Hex(0x2477B3);
inline constexpr Color kFoam = Color::Hex(0xF4FDFF);
inline constexpr Color kSky = Color::Hex(0xBFE6F2);

// What things are made of.
inline constexpr Color kWood = Color::Hex(0xA9713F);
inline constexpr Color kWoodLight = Color::Hex(0xD9A566);
inline constexpr Color kWoodDark = Color::Hex(0x74492C);
inline constexpr Color kDriftwood = Color::Hex(0xBBA487);
inline constexpr Color kStone = Color::Hex(0x98A0AB);
inline constexpr Color kStoneLight = Color::Hex(0xC2C8CF);
inline constexpr Color kStoneDark = Color::Hex(0x69717F);
inline constexpr Color kIron = Color::Hex(0x7C8A9E);
inline constexpr Color kIronDark = Color::Hex(0x434B5E);
inline constexpr Color kSteel = Color::Hex(0xCFDCE8);
inline constexpr Color kRust = Color::Hex(0xC0683C);
// Besides metal fittings, this colours iron ore and the upper boughs of the larch, which blend
// toward kRust lower down.
inline constexpr Color kCopper = Color::Hex(0xDE8A4A);
// The tips of the larch boughs are blended nine tenths of the way to this, which gives the tree
// its golden look.
inline constexpr Color kGold = Color::Hex(0xFFC93C);
inline constexpr Color kSulfur = Color::Hex(0xEBE04A);
// Serves as ore, as the LongRifle's stock and as burnt crust around lava.
inline constexpr Color kCharcoal = Color::Hex(0x383944);
inline constexpr Color kBrick = Color::Hex(0xC8664B);
inline constexpr Color kRoof = Color::Hex(0xE0694A);
inline constexpr Color kThatch = Color::Hex(0xE5BE62);
inline constexpr Color kPlaster = Color::Hex(0xF7EBD0);
inline constexpr Color kCloth = Color::Hex(0xFAF3E3);
inline constexpr Color kRope = Color::Hex(0xD8BC82);
inline constexpr Color kLeather = Color::Hex(0x8A5634);
inline constexpr Color kBone = Color::Hex(0xEFE8D4);
inline constexpr Color kGlass = Color::Hex(0xA8E4F5);
inline constexpr Color kApple = Color::Hex(0xE8433F);

// People. Friends wear blue, enemies dark red.
inline constexpr Color kSkin = Color::Hex(0xF6C39A);
inline constexpr Color kSkinTan = Color::Hex(0xD39A6A);
inline constexpr Color kHair = Color::Hex(0x6B4027);
inline constexpr Color kFriend = Color::Hex(0x3D8BE8);
inline constexpr Color kFriendDark = Color::Hex(0x2A5CAD);
inline constexpr Color kEnemy = Color::Hex(0xA32A35);
inline constexpr Color kEnemyDark = Color::Hex(0x661E2B);

// Light and effects.
inline constexpr Color kFire = Color::Hex(0xFF8A2B);
// Not for fire alone: the spider's eyes glow in it too.
inline constexpr Color kFlame = Color::Hex(0xFFE27A);
inline constexpr Color kLamp = Color::Hex(0xFFC56B);
inline constexpr Color kSmoke = Color::Hex(0x737784);
inline constexpr Color kMagic = Color::Hex(0xA66BFF);
inline constexpr Color kEnergy = Color::Hex(0x52E0FF);
inline constexpr Color kBlossom = Color::Hex(0xFF8FB5);

// Meanings, and the interface.
inline constexpr Color kDanger = Color::Hex(0xE5484D);
inline constexpr Color kSuccess = Color::Hex(0x5CCB5F);
inline constexpr Color kPanel = Color::Hex(0xFFF4DC);
// A dark blue that stands in for black in openings, such as the Idol's mouth, the Pyramid's door
// and the Blunderbuss's muzzle.
inline constexpr Color kInk = Color::Hex(0x2B2F45);

}  // namespace tide::palette
