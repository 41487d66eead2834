// The map model's entries carry the elements the scene hints sit on: once an entry's feature is
// open, its element is tied to its hint node and its hint object comes under it while the node's
// condition holds (a speech bubble over the sales building, the harbour's dot).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/numeric/BigInteger.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/economy/BuffControl.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

class SceneHintTest : public FloorTest {
protected:
    // The hint object of node `nodeId` (hint id 1, as the entry attaches it), while it exists.
    static bool HintShown(int nodeId, const std::string& dot) {
        const auto& buttons = HitPointControl::I().buttonDic;
        auto found = buttons.find(std::to_string(nodeId) + "_1");
        if (found == buttons.end() || !found->second) return false;
        auto hint = found->second->transform()->Find(dot);
        return hint && hint->gameObject()->activeInHierarchy();
    }
};

TEST_F(SceneHintTest, EachEntryOfTheMapModelIsItsHintNode) {
    EnterFloor();
    FinishTutorial();
    // Six working stalls open the sales, the car show, the harbour and the relocation.
    GiveGold(engine::BigInteger::Parse("100000000000"));
    for (int id = 1; id <= 6; ++id) ChooseCar(id * 100 + 1);
    StepFrames(60);
    struct Case {
        const char* element;
        int nodeId;
    };
    for (const Case& c : std::vector<Case>{{"btnSell", 20}, {"btnPort", 21}, {"btnCarShow", 22}, {"btnRemoval", 23}}) {
        SCOPED_TRACE(c.element);
        const auto& buttons = HitPointControl::I().buttonDic;
        auto found = buttons.find(std::to_string(c.nodeId) + "_1");
        ASSERT_NE(found, buttons.end()) << "the element's hint was never attached";
        ASSERT_TRUE(found->second);
        EXPECT_EQ(found->second->name(), c.element);
        // The floor's own copy of the model, not the template it was copied from.
        EXPECT_TRUE(found->second->activeInHierarchy()) << "the hint sits on an element not shown";
    }
    // No sale time bought: the sales bubble.
    EXPECT_TRUE(HintShown(20, "bubbleItem(Clone)"));
    // A harbour run (as its overlay starts it), then its cool-down with the harbour closed: the
    // dot, from each check of the stalls' money (about once a second) to the next tick.
    EXPECT_FALSE(HintShown(21, "hintPointScene(Clone)"));
    GameFrame::MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{engine::Box(Buff::BuffType::Port)});
    ASSERT_TRUE(StepUntil([] { return BuffControl::I().GetBuffTime(Buff::BuffType::Port) <= 0; }, 60 * 60)) << "the run never ended";
    EXPECT_TRUE(StepUntil([] { return HintShown(21, "hintPointScene(Clone)"); }, 30 * 60)) << "no harbour dot";
}

}  // namespace
}  // namespace Proj_Gearloft::testing
