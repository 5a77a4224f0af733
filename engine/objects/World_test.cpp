/*
 * Follows components through their lifecycle by recording each hook call in one shared list and
 * comparing the exact sequence. Most tests build a few objects, run whole frames and then look at
 * that list, so they pin down the order between phases as well as between components. Others check
 * weak references and the object count to see when destruction really happens.
 */
#include "engine/objects/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/loop/testing/TestEngine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Records every hook as "<name>.<Hook>".
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& events, std::string tag = "c") : events_(events), tag_(std::move(tag)) {}
  // Lets a test run its own code in the middle of the update pass, such as destroying or adding
  // something.
  std::function<void()> onUpdate;

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override {
    Record("Update");
    // Recording comes first, so a callback that throws still leaves its Update in the list. The
    // check matters because calling an empty std::function throws.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* hook) { events_.push_back(tag_ + "." + hook); }
  // Held by reference, so the list must outlive the component.
  std::vector<std::string>& events_;
  std::string tag_;
};

class WorldTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;  // outlives the engine, whose teardown still records
  testing::TestEngine engine;
};

TEST_F(WorldTest, LifecycleRunsInOrderAndDestroyWaitsForTheEndOfTheFrame) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>(events);
  // Both hooks run inside AddComponent, before any frame.
  EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable"));

  engine.Frame();
  engine.Frame();
  EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.Update",
                                  "c.LateUpdate"));

  events.clear();
  auto weak = MakeWeak(&object);
  recorder.onUpdate = [&] {
    // The request only queues the object: LateUpdate still runs in this frame, and OnDisable and
    // OnDestroy follow when the queue is processed.
    Destroy(object);
    events.push_back("destroy asked");
  };
  engine.Frame();
  EXPECT_THAT(events, ElementsAre("c.Update", "destroy asked", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(weak.IsAlive());
  EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

TEST_F(WorldTest, ComponentAddedDuringUpdateStartsOnTheNextFrameBeforeItsFirstUpdate) {
  GameObject& object = GameObject::Create("a");
  auto& first = object.AddComponent<Recorder>(events, "first");
  first.onUpdate = [&] {
    // The condition limits this to the first frame. The new component awakes at once, in the
    // middle of the pass, but its Start waits for the next frame's start phase.
    if (engine.Get().GetTime().frameCount == 1) object.AddComponent<Recorder>(events, "late");
  };
  engine.Frames(2);
  EXPECT_THAT(events, ElementsAre("first.Awake", "first.OnEnable", "first.Start", "first.Update", "late.Awake",
                                  "late.OnEnable", "first.LateUpdate", "late.Start", "first.Update",
                                  "late.Update", "first.LateUpdate", "late.LateUpdate"));
}

TEST_F(WorldTest, InactiveObjectsAwakeOnFirstActivationAndChildrenFollowTheirParent) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("child", &parent.GetTransform());
  // No hook runs yet: the child is active itself, but its parent is not.
  child.AddComponent<Recorder>(events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  // Three switches give one Awake only, while OnEnable and OnDisable follow each change. Start is
  // absent because no frame has run.
  EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"));
}

TEST_F(WorldTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>(events);
  // The Start queued by AddComponent is dropped in the next frame because the component is not
  // live; enabling it again queues a new one.
  recorder.SetEnabled(false);
  engine.Frame();
  EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
  recorder.SetEnabled(true);
  engine.Frame();
  EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update",
                                  "c.LateUpdate"));
}

TEST_F(WorldTest, AFailingHookIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  auto& thrower = GameObject::Create("broken").AddComponent<Recorder>(events, "a");
  thrower.onUpdate = [] { throw std::runtime_error("boom"); };
  GameObject::Create("fine").AddComponent<Recorder>(events, "b");
  engine.Frame();
  // The exception in a's Update neither stops b nor disables a, which still gets its LateUpdate.
  EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                  "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
  ASSERT_EQ(errors.size(), 1u);
  // RunHook supplies the hook and object names; the rest of the text is added where the failure is
  // reported.
  EXPECT_EQ(errors[0], "Update of a component on 'broken' failed: boom");
}

TEST_F(WorldTest, DestroyingAParentDestroysItsSubtreeAndOnDestroyMayDestroyMore) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent.GetTransform());
  GameObject& other = GameObject::Create("other");
  // Its OnDestroy runs while the queue is being processed, so the other object lands in a fresh
  // queue that the same pass empties. One frame is therefore enough for all three objects.
  struct DestroysOther : Component {
    GameObject* other = nullptr;
    void OnDestroy() override { Destroy(*other); }
  };
  child.AddComponent<DestroysOther>().other = &other;
  auto weakChild = MakeWeak(&child);
  auto weakOther = MakeWeak(&other);
  Destroy(parent);
  engine.Frame();
  EXPECT_FALSE(weakChild.IsAlive());
  EXPECT_FALSE(weakOther.IsAlive());
  EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);
}

TEST_F(WorldTest, DestroyingAComponentLeavesItsObject) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>(events);
  Destroy(recorder);
  EXPECT_NE(object.GetComponent<Recorder>(), nullptr);  // until the end of the frame
  engine.Frame();
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(object.IsAlive());
  // Only the last event is compared, since the component also started and updated in that frame
  // before it was destroyed.
  EXPECT_EQ(events.back(), "c.OnDestroy");
}

TEST_F(WorldTest, ComponentQueriesWalkTheHierarchy) {
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root.GetTransform());
  GameObject& b = GameObject::Create("b", &a.GetTransform());
  auto& deep = b.AddComponent<Recorder>(events, "deep");
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deep);
  // The search upwards begins at the object itself.
  EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.GetTransform());
  a.SetActive(false);
  // The component sits on b, which is inactive through its parent a; passing true below includes
  // such objects.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
  // A path lookup on a transform ignores the active state, unlike the world's search by name.
  EXPECT_EQ(root.GetTransform().Find("a/b"), &b.GetTransform());
  EXPECT_EQ(engine.GetWorld().Find("b"), nullptr);  // inactive objects are not found
}

}  // namespace
}  // namespace engine
