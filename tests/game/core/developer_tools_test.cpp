/*
 * Tries the helper components on small hand-built objects: one copies components between object
 * trees, one swaps a figure's mesh, and one reports changes of an agent's stopped state. They do
 * their work as frames pass, so each test sets the fields first, runs the engine and then looks at
 * the objects or the log.
 */
#include "game/core/tools/developer_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/light.h"
#include "game/core/tools/component_copier.h"
#include "game/core/tools/skinned_mesh_tools.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

TEST(DeveloperTools, TheCopierMatchesChildrenByNameAndSkipsTheRest) {
    TestEngine engine;
    Object& source = Object::Create("Source");
    source.Add<Light>().range = 9;
    source.AddChild("Lamp").Add<Light>().SetEnabled(false);
    // The target has no "Unmatched", so this whole branch is skipped, though the target does have
    // a "Lamp" higher up.
    source.AddChild("Unmatched").AddChild("Lamp").Add<Light>();
    Object& target = Object::Create("Target");
    const Object& lamp = target.AddChild("Lamp");

    ComponentCopier& copier = source.Add<ComponentCopier>();
    copier.sourceObject = source;
    copier.targetObject = target;
    engine.RunFrames();

    // One light is on the target itself and one on its "Lamp". The copy keeps the range and the
    // disabled state.
    ASSERT_EQ(target.GetAllInChildren<Light>().size(), 2u);
    EXPECT_EQ(target.Get<Light>()->range, 9);
    EXPECT_FALSE(lamp.Get<Light>()->IsEnabled());
}

TEST(DeveloperTools, TheModifierPutsACopyOnTheOldBonesOrSaysWhyNot) {
    TestEngine engine;
    // The two meshes name different bones, so the result shows whose bone the copy took: 3 from
    // the body, not 0 from the coat.
    const MeshPtr body = std::make_shared<Mesh>(Mesh{"Body", {{.bone = 3}}});
    const MeshPtr coat = std::make_shared<Mesh>(Mesh{"Coat", {{.bone = 0}}});
    const auto dress = [&](std::string name) {
        auto& renderer = Object::Create("Figure").Add<SkinnedMeshRenderer>(body);
        auto& modifier = renderer.object().Add<SkinnedMeshModifier>();
        modifier.meshList = {coat};
        modifier.meshNameToAssign = std::move(name);
        engine.RunFrames();
        return renderer.mesh;
    };

    const MeshPtr dressed = dress("Coat");
    EXPECT_EQ(dressed->name, "Coat_Runtime");
    EXPECT_EQ(dressed->vertices[0].bone, 3);
    EXPECT_TRUE(engine.Logged("Assigned runtime mesh 'Coat' to SkinnedMeshRenderer."));
    // Mesh names are compared with their case, so the figure keeps its body and the fault is
    // logged.
    EXPECT_EQ(dress("coat"), body);
    EXPECT_THAT(engine.Errors(), testing::ElementsAre("Mesh with name 'coat' not found in meshList."));
}

TEST(DeveloperTools, TheAgentWatcherTellsOutsideChangesFromItsOwn) {
    TestEngine engine;
    Object& figure = Object::Create("Figure");
    NavAgent& agent = figure.Add<NavAgent>();
    NavMeshAgentController& watcher = figure.Add<NavMeshAgentController>();
    engine.RunFrames();

    watcher.SetIsStopped(true);
    engine.RunFrames(2);
    // The log names the calling function, and the body of a GoogleTest test is a method called
    // TestBody.
    EXPECT_TRUE(engine.Logged("isStopped changed by TestBody to: True"));
    EXPECT_FALSE(engine.Logged("isStopped state changed externally to: True"));

    // Goes past the watcher, which can learn of it only by comparing the agent's state in a later
    // frame.
    agent.SetStopped(false);
    engine.RunFrames(2);
    EXPECT_TRUE(engine.Logged("isStopped state changed externally to: False"));
}

}  // namespace
}  // namespace tide
