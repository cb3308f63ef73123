/*
 * Checks the order of component hooks, the life of objects and scenes, searches and transforms.
 * Tracer components append their hook calls to one string in the fixture, and tests compare it
 * with the exact order they expect. Take empties the string as it reads it; TakeFrame drops what
 * came before and records what the next frame adds.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// Writes each of its hooks into a shared trace, and then does what the test asks of that hook.
class Tracer : public Component {
public:
    Tracer(std::string& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    std::map<std::string, std::function<void()>> on;

private:
    // The name goes in before the action runs, so whatever the action sets off appears after it.
    // The lookup is needed because calling an empty function would throw.
    void Note(const std::string& hook) {
        trace_ += name_ + "." + hook + " ";
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& trace_;
    std::string name_;
};

struct SceneTest : testing::Test {
    // Declared before the engine and so destroyed after it, as tracers that die with the engine
    // still write here.
    std::string trace;
    TestEngine engine;

    Tracer& Trace(Object& object, const std::string& name) { return object.Add<Tracer>(trace, name); }
    std::string Take() { return std::exchange(trace, {}); }
    std::string TakeFrame() {
        trace.clear();
        engine.RunFrames();
        return Take();
    }
};

TEST_F(SceneTest, APrefabWakesWholeAndRunsInHookOrder) {
    Object& copy = Instantiate({"Pair", [&](Object& root) {
                                    Trace(root, "a");
                                    // Puts b ahead of a in the hooks, though a was added first.
                                    Trace(root.AddChild("Child"), "b").hookOrder = -1;
                                    EXPECT_EQ(trace, "");
                                }});
    EXPECT_EQ(copy.Name(), "Pair(Clone)");
    EXPECT_EQ(Take(), "b.create a.create b.enable a.enable ");
    EXPECT_EQ(TakeFrame(), "b.start a.start b.frame a.frame b.late a.late ");

    copy.SetActive(false);
    EXPECT_EQ(Take(), "b.disable a.disable ");
    EXPECT_EQ(TakeFrame(), "");
    copy.SetActive(true);
    // Start does not come a second time. The enable hooks ran inside SetActive, and TakeFrame
    // dropped them.
    EXPECT_EQ(TakeFrame(), "b.frame a.frame b.late a.late ");
}

TEST_F(SceneTest, AnInactiveObjectIsNotCreatedUntilItIsFirstActive) {
    const Prefab hidden{"Hidden", [&](Object& root) {
                            Trace(root, "a");
                            root.SetActive(false);
                        }};
    // A copy that was never active goes without a destroy hook, as it never had a create.
    Destroy(Instantiate(hidden));
    Object& shown = Instantiate(hidden);
    engine.RunFrames();
    EXPECT_EQ(Take(), "");
    shown.SetActive(true);
    EXPECT_EQ(Take(), "a.create a.enable ");
}

TEST_F(SceneTest, AnObjectThatDestroysItselfOnCreateNeverStarts) {
    Instantiate({"Twin", [&](Object& root) {
                     Trace(root, "a").on["create"] = [&root] { Destroy(root); };
                     Trace(root.AddChild("Child"), "b");
                 }});
    EXPECT_EQ(Take(), "a.create b.create a.enable b.enable ");
    // Destruction waits for the end of the frame, so the enable hooks still came, but start and
    // frame do not. The whole tree is disabled before its first destroy.
    EXPECT_EQ(TakeFrame(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndMaySpread) {
    const Ref<Tracer> a = Trace(Object::Create("A"), "a");
    const Ref<Tracer> b = Trace(Object::Create("B"), "b");
    const Ref<Tracer> c = Trace(a->object(), "c");
    engine.RunFrames();
    a->on["frame"] = [&] { Destroy(b->object()); };
    b->on["destroy"] = [&] {
        // Has no effect on an object that is being destroyed: the trace shows no enable.
        // Destroying c this late still takes effect in the same frame.
        b->object().SetActive(true);
        Destroy(*c);
    };

    EXPECT_EQ(TakeFrame(), "a.frame b.frame c.frame a.late b.late c.late b.disable b.destroy c.disable c.destroy ");
    EXPECT_FALSE(b || c);
    EXPECT_EQ(FindAll<Tracer>(), std::vector{a.Get()});
}

TEST_F(SceneTest, TimedDestructionFollowsGameTime) {
    const Ref<Object> object = Object::Create("Fuse");
    Destroy(object, 1);
    Time::SetScale(0.5f);
    // At half speed this is 0.95 seconds of game time; the next 0.2 bring it to 1.05, past the
    // fuse of 1.
    engine.RunSeconds(1.9f);
    EXPECT_TRUE(object);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AHeldBackLoadSwapsScenesButSparesWhatIsKept) {
    int prepared = 0;
    Scenes::Register({"Next", [&] { Trace(Object::Create("New"), "new"); }, {[&] { ++prepared; }}});
    const Ref<Object> kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Trace(Object::Create("Old"), "old").SetEnabled(false);
    Scenes::OnLoaded().Subscribe(kept, [&](const Scene& scene) { trace += scene.name + " "; });

    const auto load = Scenes::LoadInBackground("Scenes/Next");
    load->allowActivation = false;
    engine.RunFrames(5);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);

    load->allowActivation = true;
    // The old tracer was already disabled, so it gets no disable hook. Listeners hear of the scene
    // after its objects are enabled and before they start.
    EXPECT_EQ(TakeFrame(), "old.destroy new.create new.enable Next new.start new.frame new.late ");
    EXPECT_TRUE(load->IsDone() && kept);
    EXPECT_FALSE(Scenes::Load("Nowhere"));
}

TEST_F(SceneTest, SearchesSeeActiveObjectsInCreationOrder) {
    Object& first = Object::Create("First");
    Object& hidden = first.AddChild("Hidden");
    Object& last = Object::Create("Last");
    for (Object* object : {&last, &hidden, &first}) object->SetTag("Enemy");
    hidden.SetActive(false);
    EXPECT_EQ(FindAllWithTag("Enemy"), (std::vector{&first, &last}));
    first.SetTag(kUntagged);
    EXPECT_EQ(FindWithTag("Enemy"), &last);

    // A search by base class finds classes that first appear after an earlier search.
    EXPECT_FALSE(FindFirst<Component>());
    Component* tracer = &Trace(last, "a");
    Component* plain = &first.Add<Component>();
    // The order is that in which the components were added, not that of their objects.
    EXPECT_EQ(FindAll<Component>(), (std::vector{tracer, plain}));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlace) {
    Object& parent = Object::Create("Parent", {10, 0, 0});
    Object& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(10, 0, 1));
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    // The child's offset of (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and lands at 10 + 2
    // = 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);

    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ASecondLaunchFindsNothingLeftOver) {
    Static<int>() = 7;
    Trace(Object::Create("A"), "a").object().KeepAcrossScenes();
    trace.clear();
    engine.Restart();
    EXPECT_EQ(trace, "a.disable a.destroy ");
    EXPECT_EQ(Static<int>(), 0);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(SceneTest, ASlowFrameDoesNotPileUpSteps) {
    engine.Device().GetClock().SleepUntil(60);
    engine.RunFrames();
    // A minute at 50 steps a second would be 3000 steps, but one frame makes 5.
    EXPECT_EQ(Time::StepCount(), 5);
}

}  // namespace
}  // namespace tide
