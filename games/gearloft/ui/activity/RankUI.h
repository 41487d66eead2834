/*
 * Declares the leaderboard window and the row it reuses for its three tabs. The window owns its
 * rows by position; each tab change rebinds them through SetData, which also redraws them. Gold
 * and stock lists hold BigInteger and the car list int32_t, so the shared list and rank code is
 * templated over the value type.
 */
#pragma once
// RankUI: the local leaderboard window: gold, stock and car-type tabs, the first 100 places with
// name, value and rank, the player's own place in a line of text, a help button that pulses.
// RankItem: one place of the list.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/numeric/BigInteger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI::MainMenu {

class RankItem : public GameFrame::BaseItem {
public:
    // May stay empty; a click then does nothing.
    std::function<void(RankItem&)> onClick;
    int32_t index = 0;
    engine::BigInteger valueBig;
    // Shown in place of valueBig when it is not 0.
    int32_t carNum = 0;
    // The player's index in the list, or the list's size when the player's value is not in it; a
    // row whose index equals it is drawn as the player's.
    int32_t playerIndex = 0;

    void InitializeComponent() override;
    void Refresh() override;
    void SetData(int32_t index, int32_t playerIndex, const engine::BigInteger& value, int32_t carNum);
    void Dispose() override;

    REFLECT(RankItem, "Proj_Gearloft.UI.MainMenu.RankItem", void)

private:
    engine::Ref<engine::GameObject> isPlayerImg_;
    engine::Ref<engine::UI::Image> icon_;
    engine::Ref<engine::UI::Text> rankTxt_;
    engine::Ref<engine::UI::Text> name_;
    engine::Ref<engine::UI::Text> value_;
};

class RankUI : public GameFrame::BaseUI {
public:
    RankUI();

    // 1 is gold, 2 stock, 3 car types; the help button chooses its text by it.
    int32_t page = 1;
    // Keyed by zero-based position; filled by the first ShowList and emptied in Dispose.
    std::map<int32_t, std::shared_ptr<RankItem>> rankItemDic;
    // Tells ScaleRoutine to stop.
    bool isDispose = false;

    void InitializeComponent() override;
    void Refresh() override {}
    void Dispose() override;

    void ToggleGoldClick(bool show);
    void ToggleStockClick(bool show);
    void ToggleCarClick(bool show);
    void HelpBtn_Click();
    void InitItemBiginterDic(const std::vector<engine::BigInteger>& list, const engine::BigInteger& playerValue);
    void InitItemInter64Dic(const std::vector<int32_t>& list);
    void InitMyRankBig(const std::vector<engine::BigInteger>& list, const engine::BigInteger& playerValue,
                       int32_t playerIndex);
    void InitMyRankInt32(const std::vector<int32_t>& list, int32_t playerValue, int32_t playerIndex);
    void Scale();

    // The list slide-in of the list content (the presentation effects fill it).

    REFLECT(RankUI, "Proj_Gearloft.UI.MainMenu.RankUI", GameFrame::BaseUI)

private:
    // Defined in the .cpp, so it can only be instantiated there.
    template <class V>
    void ShowList(const std::vector<V>& list, const V& playerValue);
    template <class V>
    std::string RankText(const std::vector<V>& list, const V& playerValue, int32_t playerIndex) const;
    void WriteMyRank(const std::string& rankText);
    void ScrollToTop();
    void TagEffect();
    // Static with a weak pointer, because a member coroutine would keep a bare this across its
    // waits.
    static engine::Routine ScaleRoutine(std::weak_ptr<RankUI> self);

    engine::Ref<engine::UI::Toggle> toggleGold_;
    engine::Ref<engine::UI::Toggle> toggleStock_;
    engine::Ref<engine::UI::Toggle> toggleCar_;
    engine::Ref<engine::GameObject> itemTemplate_;
    engine::Ref<engine::GameObject> layout_;
    engine::Ref<engine::UI::Text> myRankTxt_;
    engine::Ref<engine::GameObject> helpBtn_;
};

}  // namespace Proj_Gearloft::UI::MainMenu
