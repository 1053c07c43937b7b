/*
 * Pins down when component hooks run as objects are created, activated, moved, destroyed or
 * carried into another scene. A Recorder component writes each hook into a journal, and tests
 * compare that journal with the expected sequence, often clearing it first to leave out the setup.
 * Stage::frame() moves time on: start and update run inside it, while destruction and scene loads
 * wait for its end. Later tests cover delayed calls, trigger contacts and the order of teardown,
 * using small components of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

// Records every hook it receives as "name:hook" into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update(float) override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* hook) { journal_.push_back(id_ + ":" + hook); }
  // Held by reference, so the journal must outlive the component, including the hooks that run at
  // teardown.
  std::vector<std::string>& journal_;
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the stage, whose teardown still runs hooks
  Stage stage;
  Scene& scene = stage.openEmptyScene("Test");
};

TEST_F(LifecycleTest, AddingToActiveObjectRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
  GameObject& obj = scene.createObject("A");
  obj.addComponent<Recorder>(journal, "a");
  // No frame has run yet: awake and enable happen inside addComponent().
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
  stage.frame(1.0f / 60);
  stage.frame(1.0f / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject& obj = scene.createObject("A");
  // Deactivated before the component is added, since adding it to an active object would run awake
  // at once.
  obj.setActive(false);
  obj.addComponent<Recorder>(journal, "a");
  EXPECT_TRUE(journal.empty());
  stage.frame(0.1f);
  EXPECT_TRUE(journal.empty()) << "inactive objects get no start or update";
  obj.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesWholeSubtreeAndReactivationReEnables) {
  GameObject& parent = scene.createObject("P");
  GameObject& child = scene.createObject("C", &parent);
  GameObject& grandchild = scene.createObject("G", &child);
  parent.addComponent<Recorder>(journal, "p");
  child.addComponent<Recorder>(journal, "c");
  grandchild.addComponent<Recorder>(journal, "g");
  // Drops the awake and enable entries from setup, so that the next comparison sees just the
  // deactivation.
  journal.clear();

  parent.setActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "c:disable", "g:disable"}));
  // Deactivating a parent leaves the child's own flag alone and changes just its effective state.
  // That is how reactivation knows which children to bring back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  journal.clear();
  parent.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:enable", "c:enable", "g:enable"}));
}

TEST_F(LifecycleTest, ChildInactiveItselfStaysQuietWhenParentReactivates) {
  GameObject& parent = scene.createObject("P");
  GameObject& child = scene.createObject("C", &parent);
  child.addComponent<Recorder>(journal, "c");
  // This clears the child's own flag, so the parent's return is not enough to enable it again.
  child.setActive(false);
  parent.setActive(false);
  journal.clear();
  parent.setActive(true);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyRunsDisableBeforeDestroyAtEndOfFrame) {
  GameObject& obj = scene.createObject("A");
  GameObject& child = scene.createObject("B", &obj);
  obj.addComponent<Recorder>(journal, "a");
  child.addComponent<Recorder>(journal, "b");
  // Runs start and the first update now, so they cannot appear among the entries checked below.
  stage.frame(0.01f);
  journal.clear();
  scene.destroy(obj);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  EXPECT_EQ(scene.find("A"), nullptr) << "an object being destroyed is no longer found";
  // The hooks run in two passes, the disables and then the destroys, with the parent before the
  // child in each. When a's destroy hook runs, b is already disabled but not yet destroyed.
  stage.frame(0.01f);
  // Objects waiting for destruction no longer update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:disable", "a:destroy", "b:destroy"}));
  EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(LifecycleTest, DisablingComponentRunsHookAndStopsUpdates) {
  GameObject& obj = scene.createObject("A");
  Recorder& r = obj.addComponent<Recorder>(journal, "a");
  stage.frame(0.01f);
  r.setEnabled(false);
  journal.clear();
  stage.frame(0.01f);
  EXPECT_TRUE(journal.empty());
  r.setEnabled(true);
  // Enabling again repeats the enable hook but not awake, which ran when the component was added.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:enable"}));
}

TEST_F(LifecycleTest, BuildHoldsHooksUntilFieldsAreSet) {
  struct NeedsField : Component {
    int value = 0;
    // Starts at -1, so a hook that never ran can be told from one that ran too early and saw 0.
    int seenInAwake = -1;
    void awake() override { seenInAwake = value; }
  };
  NeedsField* c = nullptr;
  // The scene's objects are active, so without build() awake would run inside addComponent() and
  // see 0, before the field is set to 7.
  scene.build([&](Scene& s) {
    GameObject& o = s.createObject("O");
    c = &o.addComponent<NeedsField>();
    c->value = 7;
  });
  EXPECT_EQ(c->seenInAwake, 7);

  // The prefab's function fills in a new root object. instantiate() holds the hooks back until it
  // returns, so awake sees 9.
  Prefab prefab{"P", [](GameObject& root) { root.addComponent<NeedsField>().value = 9; }};
  GameObject& copy = scene.instantiate(prefab);
  EXPECT_EQ(copy.getComponent<NeedsField>()->seenInAwake, 9);
  EXPECT_EQ(copy.name, "P");
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisablesAndKeepsWorldPosition) {
  GameObject& holder = scene.createObject("Holder");
  holder.transform().localPosition = {10, 0, 0};
  holder.setActive(false);
  GameObject& obj = scene.createObject("A");
  obj.transform().localPosition = {1, 2, 0};
  obj.addComponent<Recorder>(journal, "a");
  journal.clear();
  obj.setParent(&holder);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable"}));
  EXPECT_FLOAT_EQ(obj.transform().position().x, 1.0f);
  // The world position stays at x = 1 under a parent at x = 10, so the local x becomes 1 - 10 =
  // -9.
  EXPECT_FLOAT_EQ(obj.transform().localPosition.x, -9.0f);
  EXPECT_EQ(holder.childCount(), 1u);
  // Holder is the one root left, because A has become its child.
  EXPECT_EQ(scene.rootCount(), 1u);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* journal;
    bool done = false;
    void update(float) override {
      // Adds one Recorder in total; without the flag each frame would add another.
      if (done) return;
      done = true;
      gameObject().addComponent<Recorder>(*journal, "new");
    }
  };
  GameObject& obj = scene.createObject("A");
  // Setting the pointer after adding is early enough, because update first reads it in the next
  // frame.
  obj.addComponent<Spawner>().journal = &journal;
  stage.frame(0.01f);
  // Added in the middle of a frame, the component wakes at once but gets neither start nor update
  // until the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"new:awake", "new:enable"}));
  stage.frame(0.01f);
  EXPECT_EQ(journal, (std::vector<std::string>{"new:awake", "new:enable", "new:start", "new:update"}));
}

TEST(SceneLoadTest, PersistentObjectsSurviveAndOthersAreDestroyedAtEndOfFrame) {
  // Declared before the stage, so it is still there for the hooks that run when the stage is torn
  // down.
  std::vector<std::string> journal;
  Stage stage;
  stage.registerScene("One", [&](Scene& s) {
    GameObject& keep = s.createObject("Keeper");
    keep.tag = "Ads";
    keep.addComponent<Recorder>(journal, "keep");
    s.dontDestroyOnLoad(keep);
    s.createObject("Gone").addComponent<Recorder>(journal, "gone");
  });
  stage.registerScene("Two", [&](Scene& s) { s.createObject("Fresh"); });
  ASSERT_TRUE(stage.loadSceneNow("One"));
  // An unknown name is refused with false, and the current scene stays.
  EXPECT_FALSE(stage.loadScene("Nope"));
  ASSERT_TRUE(stage.loadScene("Two"));
  EXPECT_EQ(stage.scene().name(), "One") << "loading waits for the end of the frame";
  // Leaves out the hooks from building "One", so the searches below see just the change of scene.
  journal.clear();
  stage.frame(0.01f);
  EXPECT_EQ(stage.scene().name(), "Two");
  EXPECT_NE(stage.scene().findWithTag("Ads"), nullptr);
  EXPECT_NE(stage.scene().find("Fresh"), nullptr);
  EXPECT_EQ(stage.scene().find("Gone"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "gone:destroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "keep:destroy"), journal.end());
}

TEST(DelayedCallTest, RunsAfterDelayUnlessOwnerIsDestroyed) {
  Stage stage;
  Scene& scene = stage.openEmptyScene("T");
  GameObject& a = scene.createObject("A");
  GameObject& b = scene.createObject("B");
  int aCalls = 0, bCalls = 0;
  stage.invoke(&a, 0.5f, [&] { ++aCalls; });
  stage.invoke(&b, 0.5f, [&] { ++bCalls; });
  // The call for b is still waiting at this point; destroying its owner drops it.
  scene.destroy(b);
  // The total is 0.4 s here and 0.6 s after the next run, on either side of the 0.5 s delay.
  stage.runFor(0.4, 0.1f);
  EXPECT_EQ(aCalls, 0);
  stage.runFor(0.2, 0.1f);
  EXPECT_EQ(aCalls, 1);
  EXPECT_EQ(bCalls, 0);
}

TEST(DelayedDestroyTest, ObjectLivesUntilItsTime) {
  Stage stage;
  Scene& scene = stage.openEmptyScene("T");
  GameObject& a = scene.createObject("A");
  scene.destroy(a, 4.0f);
  // Checks at 3.9 s and 4.1 s bracket the 4 s delay without depending on the exact frame of
  // removal.
  stage.runFor(3.9, 0.05f);
  EXPECT_NE(scene.find("A"), nullptr);
  stage.runFor(0.2, 0.05f);
  EXPECT_EQ(scene.find("A"), nullptr);
}

}  // namespace

namespace {

TEST(TriggerTest, ContactIsReportedOnceWhenItBeginsAndAgainAfterSeparating) {
  struct Counter : platform::Component {
    int contacts = 0;
    void onTriggerEnter2D(platform::GameObject&) override { ++contacts; }
  };
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("T");
  platform::GameObject& a = scene.createObject("A");
  platform::GameObject& b = scene.createObject("B");
  a.addComponent<platform::Collider2D>();
  // B's collider is not a trigger, yet A's component still hears of the contact.
  b.addComponent<platform::Collider2D>().isTrigger = false;
  Counter& counter = a.addComponent<Counter>();
  b.transform().localPosition = {0.5f, 0, 0};
  // Three frames of overlap count as one contact, because the hook runs when the contact begins
  // and not in each frame.
  stage.run(3, 0.01f);
  EXPECT_EQ(counter.contacts, 1);
  // Moving B away and running frames lets the contact end, so that the next overlap counts as new.
  b.transform().localPosition = {5, 0, 0};
  stage.run(2, 0.01f);
  b.transform().localPosition = {0.2f, 0, 0};
  stage.run(2, 0.01f);
  EXPECT_EQ(counter.contacts, 2);
}

}  // namespace

namespace {

// A belongs to an earlier root than B. B's disable hook notes whether A's destroy hook has run
// yet, so disabling and destroying one root at a time would store false.
TEST(SceneTeardownTest, EveryDisableHookRunsBeforeAnyObjectIsDestroyed) {
  struct Watched : platform::Component {
    bool* destroyed;
    void onDestroy() override { *destroyed = true; }
  };
  struct Watcher : platform::Component {
    bool* otherDestroyed;
    bool* result;
    void onDisable() override { *result = !*otherDestroyed; }
  };
  bool aDestroyed = false;
  // Starts false, so the test also fails if the disable hook never runs.
  bool watcherSawAAlive = false;
  {
    // The inner scope ends the stage's life before the checks, while the flags outside it are
    // still there to be written.
    platform::Stage stage;
    platform::Scene& scene = stage.openEmptyScene("T");
    scene.createObject("A").addComponent<Watched>().destroyed = &aDestroyed;
    Watcher& w = scene.createObject("B").addComponent<Watcher>();
    w.otherDestroyed = &aDestroyed;
    w.result = &watcherSawAAlive;
  }
  EXPECT_TRUE(aDestroyed);
  EXPECT_TRUE(watcherSawAAlive) << "a later root's disable hook ran after an earlier root was destroyed";
}

}  // namespace
