/*
 * Drives the UI event system with injected touches and mouse moves, or asks it directly what lies
 * under a point, and compares the outcome with an object name, a click count or an exact list of
 * events. The recorder components write into a vector that belongs to the test body, so the order
 * of entries is the order of delivery across objects. Injected input is seen only once a frame
 * runs: touches begun before the same frame arrive together, while a move that must be noticed
 * before the release needs a frame of its own.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::UI {
namespace {

using engine::testing::ui::CreateCanvas;
using engine::testing::ui::CreateImage;
using engine::testing::ui::DragTouch;
using engine::testing::ui::Frames;
using engine::testing::ui::TapAt;

// Writes "<object>.<event>" for every pointer event it receives.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Borrowed from the test body, which must keep the vector alive while events can still arrive.
    // Left null, Add records nothing, so a recorder used only for its counters needs no log.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

protected:
    void Add(const char* what) {
        if (log) log->push_back(gameObject()->name() + "." + what);
    }
};

// Begin and end go to the log, but the moves between them are only counted: their number depends
// on how the gesture is split into frames, and logging them would make the exact lists below
// depend on that. The inherited pointer handlers stay active, so an object with this component
// also takes presses and clicks itself.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }
    int drags = 0;
};

// Takes drops and nothing else, so the object under the release needs no press or drag handling of
// its own to be found.
class DropRecorder : public Behaviour, public IDropHandler {
public:
    int drops = 0;
    void OnDrop(PointerEventData&) override { ++drops; }
};

class EventSystemTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIRuntime::ResetForTests();
    }
    void TearDown() override {
        // The UI state is reset while the engine fixture is still up, the reverse of the order in
        // SetUp.
        UIRuntime::ResetForTests();
        EngineTest::TearDown();
    }

    // The object hit first at the point, or "" for none.
    static std::string TopHit(const Vector2& p) {
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(p, hits);
        // Hits come sorted with the topmost first, so the front entry is the one that would
        // receive a press.
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
};

// Serves both as an image position and as a screen point, so these tests rely on canvas units and
// screen pixels matching one to one. A 100 wide image placed here spans x 490 to 590.
const Vector2 kCenter(540, 960);

TEST_F(EventSystemTest, HitsTheTopmostCanvasBySortingLayerThenOrder) {
    SortingLayer::SetLayers({"Default", "UIWindow", "UITip"});
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        const char* expected;
    };
    // The layer's place in the list above is compared before the order: UITip comes after
    // UIWindow, so A wins with -10 against 100. Only within one layer does the order count, and
    // only on a full tie does the later sibling, B, win.
    const Case cases[] = {
        {"higher order wins", "Default", 5, "Default", 1, "A"},
        {"equal keys: later in hierarchy wins", "Default", 0, "Default", 0, "B"},
        {"later layer beats order", "UITip", -10, "UIWindow", 100, "A"},
        {"unknown layer counts as Default", "Nope", 2, "Default", 1, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = CreateCanvas("CanvasA");
        a->GetComponent<Canvas>()->SetSortingLayerName(c.layerA);
        a->GetComponent<Canvas>()->sortingOrder = c.orderA;
        CreateImage("A", a, kCenter, {100, 100});
        auto b = CreateCanvas("CanvasB");
        b->GetComponent<Canvas>()->SetSortingLayerName(c.layerB);
        b->GetComponent<Canvas>()->sortingOrder = c.orderB;
        CreateImage("B", b, kCenter, {100, 100});
        EXPECT_EQ(TopHit(kCenter), c.expected);
        // Both canvases must go before the next case, since a leftover image at the same point
        // would compete with the new pair.
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
    }
}

// The drawing order is kept between raycasts: every change that moves, hides, re-orders or
// re-sorts a graphic within one frame must show in the very next raycast.
TEST_F(EventSystemTest, KeptDrawOrderFollowsEveryChangeWithinAFrame) {
    auto canvas = CreateCanvas("Main");
    auto a = CreateImage("A", canvas, kCenter, {100, 100});
    EXPECT_EQ(TopHit(kCenter), "A");
    auto b = CreateImage("B", canvas, kCenter, {100, 100});
    EXPECT_EQ(TopHit(kCenter), "B") << "a graphic added after the last raycast";
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(TopHit(kCenter), "A") << "sibling order changed";
    a->transform().As<RectTransform>()->SetAnchoredPosition(Vector2(300, 300));
    EXPECT_EQ(TopHit(kCenter), "B") << "moved away by its anchored position";
    a->transform().As<RectTransform>()->SetAnchoredPosition(Vector2(540, 960));
    // A now reaches only a quarter of a unit from its centre, so a point 20 to the right misses it
    // and falls on B, which reaches 50.
    a->transform().As<RectTransform>()->SetSizeDelta(Vector2(0.5f, 0.5f));
    EXPECT_EQ(TopHit(kCenter + Vector2(20, 0)), "B") << "shrunk by its size";
    // Negative padding widens the hit area on each side without touching the size: 0.25 + 40
    // reaches past the 20 tested here.
    a->GetComponent<Image>()->raycastPadding = Vector4(-40, -40, -40, -40);
    EXPECT_EQ(TopHit(kCenter + Vector2(20, 0)), "A") << "grown by a negative padding";
    a->SetActive(false);
    EXPECT_EQ(TopHit(kCenter), "B") << "deactivated";
    a->SetActive(true);
    // A gets its full area back. It is still the later sibling, so it covers B again and the
    // canvas checks below start from a known top object.
    a->GetComponent<Image>()->raycastPadding = Vector4();
    a->transform().As<RectTransform>()->SetSizeDelta(Vector2(100, 100));
    EXPECT_EQ(TopHit(kCenter), "A");
    auto top = CreateCanvas("Top");
    auto c = CreateImage("C", top, kCenter, {100, 100});
    top->GetComponent<Canvas>()->sortingOrder = -5;
    EXPECT_EQ(TopHit(kCenter), "A") << "a canvas sorted below";
    top->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(TopHit(kCenter), "C") << "the same canvas sorted above";
    Object::DestroyImmediate(c);
    EXPECT_EQ(TopHit(kCenter), "A") << "destroyed at once";
    // Top has no image left, so this does not change what is hit. It puts a nested canvas inside
    // A, so that destroying A removes a canvas from the kept order along with the graphic.
    top->transform()->SetParent(a->transform(), true);
    Object::DestroyImmediate(a);
    EXPECT_EQ(TopHit(kCenter), "B") << "destroyed with a canvas below it";
}

TEST_F(EventSystemTest, NestedOverrideCanvasNeedsItsOwnRaycaster) {
    auto root = CreateCanvas("Root");
    CreateImage("Back", root, kCenter, {300, 300});
    auto popup = CreateImage("Popup", root, kCenter, {100, 100});
    auto nested = popup->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    // Popup is drawn above Back, but its image now belongs to the nested canvas, which the root's
    // raycaster does not cover. The ray therefore passes through to Back until the nested canvas
    // has a raycaster of its own.
    EXPECT_EQ(TopHit(kCenter), "Back");
    popup->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(TopHit(kCenter), "Popup");
}

TEST_F(EventSystemTest, SkipsDisabledTargetsBlockingGroupsAndPointsOutsideMasks) {
    auto canvas = CreateCanvas();
    CreateImage("Back", canvas, kCenter, {400, 400});
    auto front = CreateImage("Front", canvas, kCenter, {200, 200});
    EXPECT_EQ(TopHit(kCenter), "Front");

    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TopHit(kCenter), "Back");
    front->GetComponent<Image>()->raycastTarget = true;

    auto group = front->AddComponent<CanvasGroup>();
    // The image is still a raycast target here; the group alone takes it out of the raycast.
    group->blocksRaycasts = false;
    EXPECT_EQ(TopHit(kCenter), "Back");
    group->blocksRaycasts = true;

    // A child sticking out of a masked parent is hit only inside the mask.
    auto viewport = CreateImage("Viewport", canvas, kCenter, {100, 100});
    // The viewport must not take hits itself, or it could hide what the test asks about. Its mask
    // still clips the children.
    viewport->GetComponent<Image>()->raycastTarget = false;
    viewport->AddComponent<Mask>();
    auto item = GameObject::CreateUI("Item", viewport->transform());
    item->transform().As<RectTransform>()->SetSizeDelta({400, 40});
    item->AddComponent<Image>();
    EXPECT_EQ(TopHit(kCenter), "Item");
    // Item spans x 340 to 740, but the viewport ends at 590. At x 630 the item is cut off and
    // Front, which ends at 640, is hit; at x 690 only Back, which ends at 740, is left.
    EXPECT_EQ(TopHit(kCenter + Vector2(90, 0)), "Front");
    EXPECT_EQ(TopHit(kCenter + Vector2(150, 0)), "Back");
    EXPECT_EQ(TopHit({10, 10}), "");
}

TEST_F(EventSystemTest, TapSendsEnterDownUpClickThenExitWhenTheFingerLifts) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    auto go = CreateImage("Btn", canvas, kCenter, {200, 200});
    go->AddComponent<Recorder>()->log = &log;
    TapAt(kCenter);
    // The exit comes last because a lifted finger leaves no pointer behind to hover, which is also
    // why finger 0 is no longer over anything afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"Btn.enter", "Btn.down", "Btn.up", "Btn.click", "Btn.exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, ASecondEventSystemStaysIdleUntilTheFirstGoes) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    CreateImage("Btn", canvas, kCenter, {200, 200})->AddComponent<Recorder>()->log = &log;
    // Fetched before the second system exists, so it is certain to be the one that was current
    // first.
    EventSystem* first = EventSystem::current();
    auto second = GameObject::Create("SceneEventSystem");
    second->AddComponent<EventSystem>();
    TapAt(kCenter);
    // If both systems handled input, the same tap would be logged twice. Counting the clicks shows
    // that as 2, where a mere search for the entry would pass.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Btn.click"), 1);
    // The second takes over when the first is gone, and still handles each tap once.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), second->GetComponent<EventSystem>().get());
    log.clear();
    TapAt(kCenter);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Btn.click"), 1);
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectDoesNotClick) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    CreateImage("Btn", canvas, kCenter, {100, 100})->AddComponent<Recorder>()->log = &log;
    InputInjector::TouchBegin(0, kCenter);
    Frames(1);
    InputInjector::TouchMove(0, {100, 100});
    // The move gets its own frame, so the exit is delivered while the finger is still down. The up
    // then still goes to the pressed object, but without a click, because the release is no longer
    // over it.
    Frames(1);
    InputInjector::TouchEnd(0, {100, 100});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Btn.enter", "Btn.down", "Btn.exit", "Btn.up"}));
}

TEST_F(EventSystemTest, DragByAnAncestorCancelsTheChildsClick) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    auto list = CreateImage("List", canvas, kCenter, {600, 600});
    auto dragger = list->AddComponent<DragRecorder>();
    dragger->log = &log;
    auto cell = GameObject::CreateUI("Cell", list->transform());
    cell->transform().As<RectTransform>()->SetSizeDelta({200, 200});
    cell->AddComponent<Image>();
    int clicks = 0;
    cell->AddComponent<Button>()->onClick += [&] { ++clicks; };
    // The finger ends 60 from the centre and the cell reaches 100, so the release is still over
    // the button: the click is lost to the drag, not to leaving the cell.
    DragTouch(kCenter, kCenter + Vector2(0, 60));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(dragger->drags, 0);
    // List has no down or up entry because the button on the cell takes the press. Enter and exit
    // still reach List as the parent of the object under the finger.
    EXPECT_EQ(log, (std::vector<std::string>{"List.enter", "List.beginDrag", "List.endDrag", "List.exit"}));
}

TEST_F(EventSystemTest, DragThresholdDecidesBetweenClickAndDrag) {
    struct Case {
        float distance;
        bool drags;
    };
    // The threshold is inclusive: 9 still clicks, exactly 10 already drags. Even 40 stays inside
    // the cell, which reaches 100 from its centre, so leaving it cannot explain a missing click.
    const Case cases[] = {{9.0f, false}, {10.0f, true}, {40.0f, true}};
    auto canvas = CreateCanvas();
    auto list = CreateImage("List", canvas, kCenter, {600, 600});
    auto dragger = list->AddComponent<DragRecorder>();
    auto cell = GameObject::CreateUI("Cell", list->transform());
    cell->transform().As<RectTransform>()->SetSizeDelta({200, 200});
    cell->AddComponent<Image>();
    int clicks = 0;
    cell->AddComponent<Button>()->onClick += [&] { ++clicks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The objects are shared by the cases, so both counters start again from zero each time.
        clicks = 0;
        dragger->drags = 0;
        DragTouch(kCenter, kCenter + Vector2(c.distance, 0), 1);
        EXPECT_EQ(clicks, c.drags ? 0 : 1);
        EXPECT_EQ(dragger->drags > 0, c.drags);
    }
}

TEST_F(EventSystemTest, ClickOnTheDraggedObjectComesBeforeEndDrag) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    auto handle = CreateImage("Handle", canvas, kCenter, {300, 300});
    handle->AddComponent<DragRecorder>()->log = &log;
    DragTouch(kCenter, kCenter + Vector2(50, 0));
    // Here the pressed and the dragged object are the same, so the drag does not cancel the click,
    // unlike with a dragging ancestor. The release at x 590 is still over the handle, which ends
    // at 690.
    EXPECT_EQ(log, (std::vector<std::string>{"Handle.enter", "Handle.down", "Handle.beginDrag", "Handle.up",
                                             "Handle.click", "Handle.endDrag", "Handle.exit"}));
}

TEST_F(EventSystemTest, DropGoesToTheObjectUnderTheReleasedDrag) {
    auto canvas = CreateCanvas();
    auto source = CreateImage("Source", canvas, {200, 200}, {100, 100});
    // The source needs a drag handler for a drag to be under way at all; without one there would
    // be nothing to drop.
    source->AddComponent<DragRecorder>();
    auto target = CreateImage("Target", canvas, {800, 800}, {100, 100});
    auto drop = target->AddComponent<DropRecorder>();
    DragTouch({200, 200}, {800, 800});
    EXPECT_EQ(drop->drops, 1);
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    auto canvas = CreateCanvas();
    int left = 0;
    int right = 0;
    CreateImage("L", canvas, {200, 960}, {100, 100})->AddComponent<Button>()->onClick += [&] { ++left; };
    CreateImage("R", canvas, {800, 960}, {100, 100})->AddComponent<Button>()->onClick += [&] { ++right; };
    InputInjector::TouchBegin(0, {200, 960});
    InputInjector::TouchBegin(1, {800, 960});
    // Both touches begin in the same frame, so two presses are held at once. Lifting finger 1 must
    // click only R and leave the press of finger 0 intact until it is lifted in turn.
    Frames(1);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
    InputInjector::TouchEnd(1, {800, 960});
    Frames(1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    InputInjector::TouchEnd(0, {200, 960});
    Frames(1);
    EXPECT_EQ(left, 1);
}

TEST_F(EventSystemTest, MouseHoverTracksEnterAndExitAndIsPointerOver) {
    auto canvas = CreateCanvas();
    std::vector<std::string> log;
    CreateImage("Btn", canvas, kCenter, {100, 100})->AddComponent<Recorder>()->log = &log;
    InputInjector::MouseMove(kCenter);
    Frames(1);
    // Without a finger id the question is about the mouse, which can hover with nothing pressed;
    // hence the log holds no down or up.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    InputInjector::MouseMove({10, 10});
    Frames(1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"Btn.enter", "Btn.exit"}));
}

TEST_F(EventSystemTest, NotInteractableButtonIgnoresClicks) {
    auto canvas = CreateCanvas();
    int clicks = 0;
    auto go = CreateImage("Btn", canvas, kCenter, {100, 100});
    auto button = go->AddComponent<Button>();
    button->onClick += [&] { ++clicks; };
    button->SetInteractable(false);
    TapAt(kCenter);
    EXPECT_EQ(clicks, 0);
    // The button's own flag is restored before the group is switched off, so the second missing
    // click can only come from the group.
    button->SetInteractable(true);
    go->AddComponent<CanvasGroup>()->interactable = false;
    TapAt(kCenter);
    EXPECT_EQ(clicks, 0);
    go->GetComponent<CanvasGroup>()->interactable = true;
    TapAt(kCenter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsDeliverySafely) {
    auto canvas = CreateCanvas();
    auto go = CreateImage("Btn", canvas, kCenter, {100, 100});
    int clicks = 0;
    go->AddComponent<Button>()->onClick += [&] {
        ++clicks;
        // The object goes away in the middle of the release, before the exit that normally ends a
        // tap. The Ref held by the test then reads as false, and the second tap finds nothing to
        // click.
        Object::DestroyImmediate(go);
    };
    TapAt(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(go);
    TapAt(kCenter);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::UI
