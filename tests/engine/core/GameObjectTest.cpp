/*
 * Exercises game objects, their components, the transform hierarchy and scene loading through the
 * public engine calls. Recorder components append their lifecycle callbacks to one shared list,
 * and tests compare that list with the expected order after creating, toggling, stepping and
 * destroying objects. Much of the behaviour depends on when a change takes effect: some calls act
 * at once, others wait for a frame or its end, so the StepFrames calls between assertions are part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Shared by every Recorder, so calls from several objects land in one order; SetUp empties it
// because it outlives a single test.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    // Read when a callback runs, so on an active object a label set after AddComponent comes too
    // late for Awake and OnEnable.
    std::string label = "r";
    int updates = 0;

protected:
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    // Counted instead of logged, which keeps the call list free of one entry per frame.
    void Update() override { ++updates; }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Has no behaviour of its own; it gives destruction and lookup tests something to find.
class Marker : public Component {};

class GameObjectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(GameObjectTest, CallbacksRunInLifecycleOrder) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent; Start waits for the first frame, just ahead of
    // the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(g_calls.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    go->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(r->updates, 1);
    go->SetActive(true);
    Object::DestroyImmediate(go);
    // Reactivation adds a second OnEnable but no second Awake or Start, and destroying an active
    // object disables it before OnDestroy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnEnable",
                                                 "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, InactiveObjectWakesOnFirstActivation) {
    auto go = GameObject::Create("A");
    // Deactivated before the component is added, so Awake is held back until the object first
    // becomes active.
    go->SetActive(false);
    auto r = go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    // Destroying an object that never woke calls nothing on it.
    auto other = GameObject::Create("B");
    other->SetActive(false);
    other->AddComponent<Recorder>()->label = "b";
    Object::DestroyImmediate(other);
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentGetsNoStartUntilEnabled) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>();
    // The component already woke in AddComponent; disabling it before the first frame is what
    // postpones Start.
    r->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 0);
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 1);
    EXPECT_EQ(r->updates, 1);
}

TEST_F(GameObjectTest, DestroyedObjectTestsEmptyButKeepsFields) {
    auto go = GameObject::Create("Panel");
    auto r = go->AddComponent<Recorder>();
    r->label = "kept";
    Ref<GameObject> held = go;
    Object::Destroy(go);
    EXPECT_TRUE(held);  // deferred to the end of the frame
    StepFrames(1);
    EXPECT_FALSE(held);
    EXPECT_FALSE(r);
    EXPECT_TRUE(held == nullptr);
    // Comparing with nullptr asks whether the object is alive, whereas IsNull asks whether the
    // reference is empty. After destruction the first is true and the second false.
    EXPECT_FALSE(held.IsNull());
    EXPECT_EQ(held->name(), "Panel");
    EXPECT_EQ(r->label, "kept");
    EXPECT_EQ(r->gameObject()->name(), "Panel");
    // Fields stay readable through held references, but component lookup on the destroyed object
    // finds nothing.
    EXPECT_FALSE(held->GetComponent<Recorder>());
}

TEST_F(GameObjectTest, DestroyTakesChildrenAndComponents) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C", parent->transform());
    auto grandchild = GameObject::Create("G", child->transform());
    auto mark = grandchild->AddComponent<Marker>();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(mark);
    // The parent was the only root, so destroying it leaves the scene with none.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(GameObjectTest, DestroyDuringUpdateIsSafe) {
    // Each behaviour destroys the next one's object during Update.
    std::vector<Ref<GameObject>> objects;
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        void Update() override {
            // The test turns false once the victim is gone, so a later frame does not destroy it
            // again.
            if (victim) Object::DestroyImmediate(victim);
        }
    };
    for (int i = 0; i < 5; ++i) objects.push_back(GameObject::Create("K" + std::to_string(i)));
    // The victims form a ring: object 0 targets 1, and object 4 wraps round to 0 through (4 + 1) %
    // 5.
    for (int i = 0; i < 5; ++i) objects[i]->AddComponent<Killer>()->victim = objects[(i + 1) % 5];
    StepFrames(3);
    int alive = 0;
    for (auto& o : objects) alive += o ? 1 : 0;
    // How many survive depends on the update order, so only a loss of at least one is required.
    EXPECT_LT(alive, 5);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(GameObjectTest, DelayedDestroyWaitsScaledTime) {
    auto go = GameObject::Create("A");
    Object::Destroy(go, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next step brings the total to 0.6 s and passes it.
    StepSeconds(0.4f);
    EXPECT_TRUE(go);
    StepSeconds(0.2f);
    EXPECT_FALSE(go);
}

TEST_F(GameObjectTest, FindsByNamePathAndTag) {
    auto root = GameObject::Create("Canvas");
    auto panel = GameObject::Create("Panel", root->transform());
    auto button = GameObject::Create("Ok", panel->transform());
    button->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Ok"), button);
    // A plain name matches at any depth, while this path is spelled out from the root object.
    // Transform's Find below takes a path relative to that transform.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Ok"), button);
    EXPECT_EQ(root->transform()->Find("Panel/Ok")->gameObject(), button);
    EXPECT_FALSE(root->transform()->Find("Panel/Missing"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    // Only the parent is switched off; the button drops out of the global search because it is no
    // longer active in the hierarchy.
    panel->SetActive(false);
    EXPECT_FALSE(GameObject::Find("Ok"));
    EXPECT_FALSE(GameObject::Find("Canvas/Panel/Ok"));
    EXPECT_TRUE(root->transform()->Find("Panel/Ok"));  // transform search sees inactive children
}

TEST_F(GameObjectTest, ComponentLookupsWalkTheHierarchyInOrder) {
    auto root = GameObject::Create("R");
    auto a = GameObject::Create("A", root->transform());
    auto b = GameObject::Create("B", root->transform());
    auto ma = a->AddComponent<Marker>();
    auto mb = b->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
    // Passing true includes inactive objects, so the earlier sibling is found first again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search begins at the object itself, so b's own transform is returned and not the
    // root's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
    EXPECT_EQ(ma->GetComponentInParent<Marker>(), Ref<Marker>());  // a is inactive
}

TEST_F(GameObjectTest, InstantiateCopiesHierarchyAndState) {
    struct Holder : Behaviour {
        int value = 0;
        Ref<GameObject> child;
        // A cloned field still points at the template's child; the map turns it into the matching
        // object in the copy. Without this step the clone would go on referring to the original
        // icon.
        void RemapReferences(const CloneMap& map) override { child = map.Remap(child); }
    };
    auto tpl = GameObject::Create("Item");
    auto icon = GameObject::Create("Icon", tpl->transform());
    icon->SetActive(false);
    auto h = tpl->AddComponent<Holder>();
    h->value = 7;
    h->child = icon;
    tpl->transform()->SetLocalPosition(Vector3(1, 2, 3));

    auto copy = GameObject::Instantiate(tpl);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    auto hc = copy->GetComponent<Holder>();
    ASSERT_TRUE(hc);
    EXPECT_EQ(hc->value, 7);
    EXPECT_NE(hc->child, icon);
    EXPECT_EQ(hc->child->name(), "Icon");
    // The inactive state of the child is carried over to the clone.
    EXPECT_FALSE(hc->child->activeSelf());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));

    // The last argument keeps the original name, without the "(Clone)" suffix.
    auto kept = GameObject::Instantiate(tpl, {}, false, true);
    EXPECT_EQ(kept->name(), "Item");
    // Cloning through a component copies its object and returns the matching component of the
    // copy. The parent given here is a child of the template, so the copy ends up inside the
    // object it was made from.
    auto viaComponent = GameObject::Instantiate(h, icon->transform());
    EXPECT_EQ(viaComponent->transform()->parent(), icon->transform());
    EXPECT_EQ(viaComponent->value, 7);
}

TEST_F(GameObjectTest, SetParentKeepsWorldOrLocalPlacement) {
    auto a = GameObject::Create("A");
    a->transform()->SetPosition(Vector3(10, 0, 0));
    a->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto b = GameObject::Create("B");
    b->transform()->SetPosition(Vector3(12, 0, 0));
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(12, 0, 0));
    // The world position is kept, so the local one is derived: (12 - 10) / 2 = 1.
    EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
    auto c = GameObject::Create("C");
    c->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // With false the local position stays (1, 0, 0), and the world position becomes 10 + 1 * 2 =
    // 12.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(a->transform()->childCount(), 2);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    // No object may become its own ancestor.
    a->transform()->SetParent(c->transform());
    // c is already a child of a, so the request is refused: a stays a root and an error is logged.
    EXPECT_FALSE(a->transform()->parent());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "own ancestor"));
}

TEST_F(GameObjectTest, ReparentingUnderInactiveParentDisables) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    go->transform()->SetParent(hidden->transform());
    // The object's own active flag was never touched; the inactive parent alone disables it and
    // triggers OnDisable.
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
}

TEST_F(GameObjectTest, RectTransformReplacesTransformAndKeepsLinks) {
    auto canvas = GameObject::CreateUI("Canvas");
    auto rt = canvas->transform().As<RectTransform>();
    ASSERT_TRUE(rt);
    rt->SetSizeDelta(Vector2(800, 600));
    auto panel = GameObject::CreateUI("Panel", canvas->transform());
    auto prt = panel->transform().As<RectTransform>();
    prt->SetAnchorMin(Vector2(0, 0));
    prt->SetAnchorMax(Vector2(1, 1));
    prt->SetSizeDelta(Vector2(-20, -20));
    // With anchors at the parent's corners, the size is the parent's plus the size delta: 800 - 20
    // = 780 and 600 - 20 = 580.
    EXPECT_FLOAT_EQ(prt->rect().width, 780);
    EXPECT_FLOAT_EQ(prt->rect().height, 580);
    EXPECT_EQ(canvas->transform()->GetChild(0), panel->transform());
    EXPECT_EQ(prt->parent(), canvas->transform());
}

TEST_F(GameObjectTest, SceneLoadReleasesObjectsExceptPersistent) {
    Ref<GameObject> fromMenu;
    // The callback builds the scene's content when the scene is loaded, not when it is registered.
    SceneManager::RegisterScene("Menu", [&](Scene&) { fromMenu = GameObject::Create("MenuRoot"); });
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    SceneManager::LoadScene("Menu");
    // Created while Menu is active, so without DontDestroyOnLoad it would go the way of MenuRoot.
    auto keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    ASSERT_TRUE(fromMenu);
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(fromMenu);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_TRUE(GameObject::Find("GameRoot"));
    EXPECT_TRUE(GameObject::Find("Keeper"));
}

TEST_F(GameObjectTest, AsyncSceneLoadWaitsForActivation) {
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    auto op = SceneManager::LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    StepFrames(3);
    // Progress stops at 0.9 for as long as activation is withheld, however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(GameObject::Find("GameRoot"));
}

TEST_F(GameObjectTest, UnknownSceneLogsAndChangesNothing) {
    auto go = GameObject::Create("Stay");
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name still yields a usable operation, already done, so a caller waiting on it
    // does not hang.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(go);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(GameObjectTest, SyncLoadInsideFrameHappensAtFrameEnd) {
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    struct Loader : Behaviour {
        // Starts as true so that the check below also fails if Update never ran.
        bool sawRootAfterLoad = true;
        void Update() override {
            SceneManager::LoadScene("Game");
            sawRootAfterLoad = static_cast<bool>(GameObject::Find("GameRoot"));
            SetEnabled(false);
        }
    };
    auto go = GameObject::Create("L");
    // The load replaces the scene's objects, so the loader must persist for its flag to be read
    // afterwards.
    Object::DontDestroyOnLoad(go);
    auto loader = go->AddComponent<Loader>();
    StepFrames(1);
    EXPECT_FALSE(loader->sawRootAfterLoad);
    EXPECT_TRUE(GameObject::Find("GameRoot"));
}

}  // namespace
