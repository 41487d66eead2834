/*
 * Drives the hint dots, their conditions and the tips bubbles through the game's own singletons,
 * with UI elements made by name in place of real screens. A test attaches an element, changes the
 * game's state, sends the message that prompts a new evaluation, steps a frame and then counts the
 * dot children or reads a condition's value. The fixture replaces the template loader, so dots
 * come from objects built here and a load can be held open while the state changes under it.
 * Conditions are shared between the tests' calls through the control's dictionaries, so
 * registering comes before attaching where a test needs a registered one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/kernel/core/AppSetting.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/hint/BubbleControl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::GameObject;
using engine::Ref;

// Installs its loader in SetUp, before a test can attach anything, so the load count starts from
// zero for each test.
class HintTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        HitPointControl::loadTemplate = [this](const std::string& style) { return Load(style); };
    }
    // A dot template named as its asset, ready at once or when the test releases it.
    engine::Task<Ref<GameObject>> Load(std::string style) {
        // Counted before the wait, so loads includes requests that are still held. The style
        // arrives by value because a suspended coroutine can outlive the caller's string.
        ++loads;
        if (holdLoads) co_await held.GetTask();
        // Takes what lies between the last slash and the extension: "ui/HintPoint.prefab" has them
        // at 2 and 12, so 9 characters from position 3 give "HintPoint". Without a slash npos
        // wraps round, and the name starts at 0.
        const std::string name = style.substr(style.rfind('/') + 1, style.find(".prefab") - style.rfind('/') - 1);
        Ref<GameObject> dot = GameObject::CreateUI(name);
        templates.push_back(dot);
        co_return dot;
    }
    static Ref<GameObject> Element(const std::string& name) { return GameObject::CreateUI(name); }
    // Looks at direct children only and needs the exact name; the default is the template's name
    // with the suffix a copy gets. Whether a child is active is not tested.
    static int Dots(const Ref<GameObject>& element, const std::string& name = "HintPoint(Clone)") {
        int n = 0;
        auto t = element->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            if (t->GetChild(i)->gameObject()->name() == name) ++n;
        }
        return n;
    }
    void Step() { engine().Step(kFrame); }

    int loads = 0;
    bool holdLoads = false;
    // Shared by the held loads, so a single SetResult releases them together.
    engine::TaskCompletionSource<> held;
    std::vector<Ref<GameObject>> templates;
};

TEST_F(HintTest, TravelDotFollowsTheEnergyAndAnnouncesItsValue) {
    StartActivities();
    // The travel button's dot belongs to the travel wheel's module.
    Module::ModuleOpenControl::I().GetModuleData(Module::ModuleOpenConst::Wheel)->state = Module::ModuleState::Open;
    HitPointControl::I().PreRegisterCondition();
    Ref<GameObject> button = Element("btnGlobalTravel");
    // Created before the attach, so an announcement made during the attach is counted as well.
    MessageCounter announced("btnGlobalTravel");
    HintPointExtend::AttachHintEvent(button, 1);
    Step();
    EXPECT_EQ(Dots(button), 1);
    EXPECT_GE(announced.count, 1);
    // 19 energy: off; 20: on again, one dot however many evaluations.
    ASSERT_TRUE(TravelControl::I().Travel(81));
    Step();
    Step();
    EXPECT_EQ(Dots(button), 0);
    // Writing the field directly notifies nobody, so the message has to be sent by hand. It goes
    // out twice to show that a repeated evaluation does not add a second dot.
    TravelControl::I().travelMgr->data.Power = 20;
    GameFrame::MsgDispatcher::SendMessageGetKey("Travel_ChangeEnergyUI", {});
    GameFrame::MsgDispatcher::SendMessageGetKey("Travel_ChangeEnergyUI", {});
    Step();
    EXPECT_EQ(Dots(button), 1);
    ASSERT_FALSE(announced.last.empty());
    EXPECT_EQ(announced.last[0].Get<int32_t>(), 1);
}

TEST_F(HintTest, PlainConditionKeepsTheLargestLatestValuePerKey) {
    StartActivities();
    // Node 2 (btnInvest) has no registered condition: a plain one over the two toggles' values.
    Ref<GameObject> invest = Element("btnInvest");
    HintPointExtend::AttachHintEvent(invest, 1);
    auto& mapping = HitPointControl::I().hintPointEventMapping;
    // Keyed by the raw element pointer, then by the index given to AttachHintEvent.
    auto condition = mapping[invest.get()][1];
    ASSERT_TRUE(condition);
    GameFrame::MsgDispatcher::SendMessageGetKey("toggleMoneyInvest", {engine::Box(int32_t(3))});
    GameFrame::MsgDispatcher::SendMessageGetKey("toggleMarketInvest", {engine::Box(int32_t(0))});
    // The latest values are 3 and 0, and the larger one counts.
    EXPECT_EQ(condition->condition, 3);
    // Text is no number and must not raise the value. Once the other key drops from 3 to 0 the
    // result is 0, which shows that a new value replaces the old one instead of a maximum being
    // kept.
    GameFrame::MsgDispatcher::SendMessageGetKey("toggleMarketInvest", {engine::Box(std::string("many"))});
    GameFrame::MsgDispatcher::SendMessageGetKey("toggleMoneyInvest", {engine::Box(int32_t(0))});
    EXPECT_EQ(condition->condition, 0);
    // The invest module (1) is locked in a new game: the dot stays off whatever the value.
    GameFrame::MsgDispatcher::SendMessageGetKey("toggleMoneyInvest", {engine::Box(int32_t(2))});
    Step();
    EXPECT_EQ(Dots(invest), 0);
}

TEST_F(HintTest, AttachTwiceLogsAndRemoveForgetsTheTie) {
    StartActivities();
    HitPointControl::I().PreRegisterCondition();
    Ref<GameObject> button = Element("btnSevenDay");
    HintPointExtend::AttachHintEvent(button, 1);
    // Kept to compare identity: a repeated attach must leave this very condition in place, while
    // an attach after a removal must put in a different one.
    auto first = HitPointControl::I().hintPointEventMapping[button.get()][1];
    HintPointExtend::AttachHintEvent(button, 1);
    // The logged text ends with the element's name followed directly by the index, here 1.
    EXPECT_TRUE(log().Contains("请检查btnSevenDay1"));
    EXPECT_EQ(HitPointControl::I().hintPointEventMapping[button.get()][1], first);
    HintPointExtend::RemoveHintEvent(button, 1);
    EXPECT_FALSE(HitPointControl::I().buttonDic.contains("27_1"));
    HintPointExtend::AttachHintEvent(button, 1);
    EXPECT_NE(HitPointControl::I().hintPointEventMapping[button.get()][1], first);
    // An element that is no configured node is refused with its name.
    HintPointExtend::AttachHintEvent(Element("notANode"), 1);
    EXPECT_TRUE(log().Contains("uinodeconfig表没找到节点notANode"));
    // Removal is ignored while another game runs.
    GameFrame::AppSetting::SetMineGameName("DwPuzzle");
    // The attach after the first removal put the key back, so finding it afterwards proves that
    // this call changed nothing.
    HintPointExtend::RemoveHintEvent(button, 1);
    EXPECT_TRUE(HitPointControl::I().buttonDic.contains("27_1"));
}

TEST_F(HintTest, NoDotIsCreatedWhenHiddenOrDestroyedDuringTheTemplateLoad) {
    StartActivities();
    HitPointControl::I().PreRegisterCondition();
    // Must be set before the attaches, since they start loading at once, without a frame in
    // between.
    holdLoads = true;
    Ref<GameObject> seven = Element("btnSevenDay");
    Ref<GameObject> login = Element("btnDayTask");
    HintPointExtend::AttachHintEvent(seven, 1);
    HintPointExtend::AttachHintEvent(login, 1);
    // A second evaluation while loading refreshes instead of loading again.
    HitPointControl::I().CheckHintCount(seven, 1);
    // One load for each of the two elements; the extra evaluation of the first adds none.
    EXPECT_EQ(loads, 2);
    // The claim turns the first element's hint off and the destroy takes the second element away,
    // both while their loads wait. The step lets this take effect before the release, so the
    // resumed code has to look at the present state, not the one it started from.
    ASSERT_TRUE(SevenDaysInControl::I().Claim(false));
    engine::Object::Destroy(login);
    Step();
    held.SetResult();
    Step();
    Step();
    EXPECT_EQ(Dots(seven), 0);
    // The cache must stay empty too, or a later evaluation would take it that a dot exists.
    EXPECT_FALSE(HitPointControl::I().hintCacheDic[seven.get()][1]);
}

TEST_F(HintTest, BoxCountsDriveTheirThreeConditions) {
    StartActivities();
    int copper = 0;
    // Reads copper by reference, so the loop below changes the stock by assigning to it; the
    // message then prompts the conditions to read it.
    Items::BoxStore::held = [&copper](int32_t id) { return id == ItemConst::CuItemId ? copper : 0; };
    HitPointControl::I().RegisterCondition();
    auto& registered = HitPointControl::I().conditionDic;
    // The plain hint is on at 1 and 5 boxes and off at 6, where openN takes over. At 10 openTen
    // joins and openN stays on.
    struct Case {
        int boxes, plain, openN, openTen;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {5, 1, 0, 0}, {6, 0, 1, 0}, {10, 0, 1, 1}};
    for (const Case& c : cases) {
        copper = c.boxes;
        GameFrame::MsgDispatcher::SendMessageGetKey("RefreshCu", {});
        SCOPED_TRACE(c.boxes);
        EXPECT_EQ(registered[3]->condition, c.plain);
        EXPECT_EQ(registered[42]->condition, c.openN);
        EXPECT_EQ(registered[39]->condition, c.openTen);
    }
}

TEST_F(HintTest, DayRewardAndDailyTaskConditionsFollowTheirOwnRules) {
    StartActivities();
    Frame();
    HitPointControl::I().PreRegisterCondition();
    auto& registered = HitPointControl::I().conditionDic;
    // The daily-reward value is 1 once per condition, then 0.
    EXPECT_EQ(registered[28]->condition, 1);
    GameFrame::MsgDispatcher::SendMessageGetKey("DayReward_btnClick", {});
    EXPECT_EQ(registered[28]->condition, 0);
    // The daily tasks show until the task window closes, then follow the task switch.
    bool hide = true;
    // The switch starts on hide, so the first value of 1 cannot come from it. Only the message
    // carrying true, the window's close, makes the condition follow the switch: 0 while hiding, 1
    // after.
    HintSources::dailyTaskHideRedPoint = [&hide] { return hide; };
    GameFrame::MsgDispatcher::SendMessageGetKey("DailyTask_Referesh", {});
    EXPECT_EQ(registered[34]->condition, 1);
    GameFrame::MsgDispatcher::SendMessageGetKey("DailyTask_Referesh", {engine::Box(true)});
    EXPECT_EQ(registered[34]->condition, 0);
    hide = false;
    GameFrame::MsgDispatcher::SendMessageGetKey("DailyTask_Referesh", {});
    EXPECT_EQ(registered[34]->condition, 1);
}

TEST_F(HintTest, RemovingADotDestroysOneDotObjectPerCall) {
    StartActivities();
    Ref<GameObject> element = Element("btnTreasure");
    GameObject::CreateUI("TagHintPoint(Clone)", element->transform());
    GameObject::CreateUI("HintPoint(Clone)", element->transform());
    // Both children are dots, and the tagged one was added first, yet one call takes only the
    // plain one.
    HitPointControl::I().RemoveHintPoint(element, 1);
    Step();
    EXPECT_EQ(Dots(element), 0);
    EXPECT_EQ(Dots(element, "TagHintPoint(Clone)"), 1);
}

TEST_F(HintTest, OneBubbleShowsAtATimeAndAnotherTakesOverWhenItGoes) {
    StartActivities();
    // The background starts inactive, so finding it active later is the control's doing. The
    // bubble component is added last, when the children are in place.
    auto makeBubble = [](const std::string& name) {
        Ref<GameObject> dot = GameObject::CreateUI(name);
        Ref<GameObject> bg = GameObject::CreateUI("bubbleBG", dot->transform());
        bg->AddComponent<engine::UI::Image>();
        bg->SetActive(false);
        GameObject::CreateUI("txt", bg->transform())->AddComponent<engine::UI::Text>();
        dot->AddComponent<TipsBubble::SellBubbleMono>();
        return dot;
    };
    Ref<GameObject> a = makeBubble("a");
    Step();
    EXPECT_TRUE(a->transform()->Find("bubbleBG")->gameObject()->activeSelf());
    Ref<GameObject> b = makeBubble("b");
    Step();
    EXPECT_FALSE(b->transform()->Find("bubbleBG")->gameObject()->activeSelf());
    // Destroying the shown one shows the other at once.
    engine::Object::DestroyImmediate(a);
    // No step comes before this check, so the handover has to happen within the destroy itself.
    EXPECT_TRUE(b->transform()->Find("bubbleBG")->gameObject()->activeSelf());
    EXPECT_EQ(BubbleControl::I().tipsBubbleMonos.size(), 1u);
    // Every RefreshCD seconds one is picked; with one left it stays shown.
    for (int i = 0; i < 10; ++i) BubbleControl::I().Updata(1.0f, 1.0f);
    EXPECT_TRUE(b->transform()->Find("bubbleBG")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Proj_Gearloft::testing
