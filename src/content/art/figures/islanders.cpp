/*
 * Builds the two sorts of islander: a lumberjack with an axe, and a client whose look is picked by
 * number. The Model functions shape a body and head and put hair, hats and tools on them. The
 * Machine functions set up the states that triggers switch between, with strolling in the first
 * layer and carrying in a second. The two Build functions join a mesh and a machine into a Figure
 * under the given parent.
 */
#include <array>
#include <string>

#include "content/art/figures/body.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace tide {

using namespace palette;
using namespace moves;

namespace {

void ModelLumberjack(MeshBuilder& b) {
    constexpr Color kGinger = Color::Hex(0xD9772E);
    ModelBody(b, {.shirt = kLeafDark, .hands = kWoodLight, .trousers = kFriendDark, .belly = 0.04f});
    b.Bone(kChest).Paint(kGold);
    b.Mirrored([&] { b.Box({0.13f, 0.23f, 0}, {0.06f, 0.46f, 0.44f}); });
    ModelHead(b, kSkin, kGinger, Mood::Cheerful);
    ModelBackHair(b, kGinger);
    ModelBeard(b, kGinger, 0.2f);
    ModelCrown(b.Paint(kLeafDark), 0.3f);
    Rounded(b.Paint(kCloth), {{0.41f, 0.38f, 0.335f}, {0.52f, 0.38f, 0.335f}});
    b.Paint(kCloth).Lump({0, 0.78f, 0}, Vec3(0.11f), 0.1f, 0);
}

void ModelFarmer(MeshBuilder& b) {
    ModelBody(b, {.skin = kSkinTan, .shirt = kLeafLight, .trousers = kWood, .shins = kSkinTan});
    ModelHead(b, kSkinTan, kHair, Mood::Cheerful);
    ModelBackHair(b, kHair);
    // The hat is tipped by 14 degrees as one piece. Its crown has a radius of 0.31 at height 0.07,
    // so the band of 0.32 stands out by 0.01 there.
    b.At({0, 0.5f, -0.02f}, {-14, 0, 0}, [&] {
        b.Paint(kThatch, 0.04f).Lathe({}, {{0.55f, -0.03f}, {0.31f, 0.07f}, {0.24f, 0.27f}});
        b.Paint(kRoof).Cylinder({0, 0.06f, 0}, 0.32f, 0.07f);
    });
}

void ModelBaker(MeshBuilder& b) {
    ModelBody(b, {.shirt = kBlossom, .sleeves = kCloth, .belt = kCloth, .trousers = kBlossom, .shins = kSkin});
    Rounded(b.Bone(kHips).Paint(kBlossom), {{-0.3f, 0.38f, 0.34f}, {0.02f, 0.25f, 0.19f}});
    ModelHead(b, kSkin, kWood, Mood::Cheerful);
    ModelBackHair(b, kGold);
    ModelCrown(b, 0.22f);
    b.Mirrored([&] { b.Lump({0.34f, 0.6f, -0.08f}, Vec3(0.17f), 0, 0); });
}

void ModelFisher(MeshBuilder& b) {
    ModelBody(b, {.shirt = kGold, .forearms = kGold, .trousers = kIronDark, .shoes = kLeafDark, .belly = 0.05f});
    ModelHead(b, kSkin, kStoneLight, Mood::Cheerful);
    ModelBackHair(b, kStoneLight);
    ModelBeard(b, kCloth, 0.14f);
    Rounded(b.Paint(kGold), {{0.42f, 0.46f, 0.42f, -0.07f}, {0.53f, 0.35f, 0.3f}, {0.72f, 0.24f, 0.21f}});
}

void ModelTinker(MeshBuilder& b) {
    constexpr Color kDarkSkin = Color::Hex(0xA56B45);
    ModelBody(b, {.skin = kDarkSkin, .shirt = kMagic, .sleeves = kCloth, .trousers = kIronDark});
    ModelHead(b, kDarkSkin, kCharcoal, Mood::Cheerful);
    ModelBackHair(b, kCharcoal);
    ModelCrown(b, 0.28f);
    b.Mirrored([&] {  // Goggles, pushed up.
        b.Paint(kCopper).Tube({0.13f, 0.52f, 0.24f}, {0.13f, 0.56f, 0.35f}, 0.11f, 0.11f);
        // The glass starts at a depth of 0.32, inside the rim that ends at 0.35, so no gap shows
        // between the two.
        b.Paint(kGlass).Tube({0.13f, 0.55f, 0.32f}, {0.13f, 0.57f, 0.39f}, 0.1f, 0);
    });
}

void AddStrolling(StateMachine& machine) {
    machine.Add("Idle", Breathe({}));
    machine.Add("Walk", Travel(kWalk)).Speed(1.2f);
    machine.FromAny("Idle").On("Idle").Fade(0.2f);
    machine.FromAny("Walk").On("Walk").Fade(0.2f);
}

// Call it after the other states are added, because what follows BeginLayer belongs to the new
// layer. Carry covers the upper body alone, so the legs go on with Idle or Walk.
void AddCarryingLayer(StateMachine& machine) {
    machine.BeginLayer();
    machine.Add("Free");
    machine.Add("Carry", Animate({{0, Carry()}}, BodyPart::UpperBody));
    machine.FromAny("Carry").When("Carrying").Fade(0.2f);
    machine.FromAny("Free").When("Carrying", false).Fade(0.2f);
}

StateMachine LumberjackMachine() {
    constexpr float kContact = 0.55f;
    StateMachine machine;
    AddStrolling(machine);
    // The blow lands halfway through the 1.1 seconds. Both events use the same kContact, so they
    // stay with the pose when that time is changed.
    machine.Add("Chop",
                Blow(Guard(), Fell(), kContact, 1.1f).Loop().Event(kContact, "Noise").Event(kContact, "ChopTheTree"));
    machine.FromAny("Chop").On("Chop");
    AddCarryingLayer(machine);
    return machine;
}

StateMachine ClientMachine() {
    StateMachine machine;
    AddStrolling(machine);
    AddCarryingLayer(machine);
    return machine;
}

}  // namespace

Figure BuildLumberjack(Object& parent) {
    Figure lumberjack;
    AssembleFigure(lumberjack, parent, SharedMesh("Lumberjack", ModelLumberjack), SharedMachine<LumberjackMachine>());
    Hold(lumberjack, "IronAxe");
    return lumberjack;
}

Figure BuildClient(Object& parent, int look) {
    constexpr std::array<void (*)(MeshBuilder&), kClientLooks> kLooks{ModelFarmer, ModelBaker, ModelFisher,
                                                                      ModelTinker};
    // Wraps the number into the table: 5 gives 1, the baker. A negative one first becomes a huge
    // unsigned value, so -1 gives 3, the tinker. kClientLooks has to equal the number of models
    // listed, as a larger one would leave null pointers at the end.
    const std::size_t index = static_cast<std::size_t>(look) % kLooks.size();
    Figure client;
    AssembleFigure(client, parent, SharedMesh("Client " + std::to_string(index), kLooks[index]),
                   SharedMachine<ClientMachine>());
    return client;
}

}  // namespace tide
