// A gift bag delivered by the store while another feature's reward popup is open: the bag is
// granted and its rewards get a popup of their own once the open one is claimed, whatever the
// open one holds, the very same rewards included.
#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/reward/PubRewardPopUI.h"
#include "native/NativeLayer.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;
using UI::MainMenu::PubRewardPopUI;

// The shipped gift bags of "gl_gift_1" and "gl_gift_2".
constexpr int32_t kFirstBag = 10002;
constexpr int32_t kSecondBag = 10003;

class GiftRewardShownTest : public GearloftGameTest {
protected:
    static std::shared_ptr<PubRewardPopUI> Popup() { return GameFrameEntry::GetModule<UIModule>()->GetUI<PubRewardPopUI>(); }
    // The records a bag's rewards show, as its item row lists them, read without granting.
    static std::vector<RewardItemData> BagRewards(int32_t bag) {
        std::vector<RewardItemData> list;
        auto row = ItemsControl::I().GetItem(bag);
        if (!row) return list;
        const std::string& text = row->param2;
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find(';', start);
            if (end == std::string::npos) end = text.size();
            const auto reward = ConfigMgr::Instance().dicReward.find(std::stoi(text.substr(start, end - start)));
            if (reward != ConfigMgr::Instance().dicReward.end() && reward->second) {
                ItemsControl::I().GetShowReward(list, reward->second, PlayFunc::Normal, false, 1);
            }
            start = end + 1;
        }
        return list;
    }
    static std::string Describe(const std::vector<RewardItemData>& list) {
        std::string out;
        for (const auto& reward : list) out += std::to_string(reward.itemId) + "x" + reward.itemCount.ToString() + " ";
        return out;
    }
    // The open popup once its cells are laid out, or null.
    std::shared_ptr<PubRewardPopUI> Shown() {
        if (!StepUntil([] { return Popup() && Popup()->canClick; }, 900)) return nullptr;
        return Popup();
    }
    // Taps the popup's claim button and waits until it is gone.
    void Claim(const std::shared_ptr<PubRewardPopUI>& popup) {
        ASSERT_TRUE(ui::ClickPath("btnAirborneSupply", popup->viewObject)) << "no claim button on the screen";
        ASSERT_TRUE(StepUntil([&] { return Popup() != popup; }, 300)) << "the claim left the popup open";
    }
    static void StoreHandsOver(const std::string& orderNo, const std::string& product) {
        native::NativeLayer::Send("getFailedOrdersByPlatCallback",
                                  R"([{"orderNo":")" + orderNo + R"(","prodId":"com.korvane.playbox.)" + product +
                                      R"(","platStatus":"1","clientStatus":"0"}])");
    }
};

TEST_F(GiftRewardShownTest, AGiftDeliveredUnderAnOpenPopupIsShownAfterItWhateverThatPopupHolds) {
    auto native = native::NativeLayer::Install();
    EnterGearloft();
    FinishTutorial();
    const auto firstBag = BagRewards(kFirstBag);
    ASSERT_FALSE(firstBag.empty());
    ASSERT_NE(Describe(firstBag), Describe(BagRewards(kSecondBag)));
    struct Case {
        const char* name;
        const char* product;
        int32_t bag;
    };
    // The open popup holds the first bag's rewards each time; the store delivers that bag, then
    // the second one.
    const std::vector<Case> cases = {{"the same rewards as the open popup", "gl_gift_1", kFirstBag},
                                     {"other rewards than the open popup", "gl_gift_2", kSecondBag}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another feature's popup (a treasure's), open and laid out.
        ItemsControl::openRewardWindow(firstBag, PlayFunc::Treasure);
        auto first = Shown();
        ASSERT_TRUE(first);
        const int64_t diamonds = Player::PlayerControl::I().Diamond();
        // A bag paid for while the game was not there to take it.
        StoreHandsOver(std::string("ORDER-") + c.product, c.product);
        StepFrames(10);
        EXPECT_GT(Player::PlayerControl::I().Diamond(), diamonds) << "the bag was not granted";
        EXPECT_EQ(Popup(), first) << "the open popup gave way";
        EXPECT_EQ(Describe(*first->rewardItems), Describe(firstBag));
        ASSERT_NO_FATAL_FAILURE(Claim(first));

        auto gift = Shown();
        ASSERT_TRUE(gift) << "the bag's rewards were never shown";
        EXPECT_EQ(gift->playFuncType, PlayFunc::GiftItem);
        EXPECT_EQ(Describe(*gift->rewardItems), Describe(BagRewards(c.bag)));
        EXPECT_EQ(gift->Items.size(), gift->rewardItems->size());
        ASSERT_NO_FATAL_FAILURE(Claim(gift));
        StepFrames(60);
        EXPECT_FALSE(Popup()) << "a reward came a third time";
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
