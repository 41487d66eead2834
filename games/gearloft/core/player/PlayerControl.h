/*
 * Declares one control that keeps no player values of its own beyond timers, flags and fallbacks:
 * getters and setters go through Data() to the manager's record, while gold and stock come from
 * the manager as big integers. Setters for counters, flags and gift ids change memory only, and
 * reach storage with the next save, whether a currency change, SaveActivityList or Save causes it.
 * Currency code instead raises flags that Updata works off.
 */
#pragma once
// PlayerControl: the facade every Gearloft feature uses for the player's currencies, counters,
// gift bag and flags. Currency changes are saved within a second of game time once the player
// is in the game; the money refresh is throttled to one "RefreshMoney" per half second.
//
//   auto& player = PlayerControl::I();
//   if (player.CheckVirtualCurrency(VirtualCurrency::Gold, price, 0, true))
//       player.ConsumeVirtualCurrency(VirtualCurrency::Gold, price, 0);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Box.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Material.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/player/PlayerManager.h"
#include "games/gearloft/core/player/VirtualCurrency.h"

namespace Proj_Gearloft::Player {

class PlayerControl : public GearloftControl<PlayerControl> {
public:
    // Set by OnInit and possibly null, so code that uses it directly has to check; Data() does so
    // for record fields.
    std::shared_ptr<PlayerManager> dataManager;
    // Upper limit for the scene names AddSceneNum records.
    int32_t maxSceneNum = 12;
    engine::Ref<engine::Material> gaussMat;
    engine::Ref<engine::GameObject> gaussPanel;
    // Raised by AddVirtualCurrency, cleared by Updata after it has saved.
    bool IsChangeCurrency = false;
    // Raised by gold changes only; Updata clears it when it sends the delayed RefreshMoney.
    bool canRefreshMoneyEvent = false;
    // Engine time of the last timed save, not a countdown.
    float SaveCurrencyTimer = 0;
    engine::BigInteger Zero;
    // Last event name built by DigitReport.
    std::string ReportDigit;
    // Result of the latest CheckVirtualCurrency call, overwritten by the next one, including the
    // check made inside ConsumeVirtualCurrency.
    bool IsTrue = false;
    // Engine time of the last throttled RefreshMoney; the immediate messages from
    // AddVirtualCurrency do not move it.
    float refreshMoneyTimer = 0;
    float Gctime = 0;

    void OnInit() override;
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // Currencies. Gold and stock are big amounts in hundredths; diamonds use IntValue.
    const engine::BigInteger& glods() const;
    const engine::BigInteger& stock() const;
    int64_t Diamond() const;
    // Takes signed changes, negative ones being deductions that stop at zero.
    void AddVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& BigValue, int64_t IntValue,
                            bool ReshVirtualCurrency);
    bool CheckVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& Value, int64_t IntValue,
                              bool isShowTips);
    // Spends only what the player holds; a negative amount is refused (it would pay the player).
    bool ConsumeVirtualCurrency(VirtualCurrency virtualCurrency, const engine::BigInteger& Value, int64_t IntValue);
    // This and GetMaxStock may raise the stored peak to the current holding before returning it.
    std::string GetMaxGoldNum();
    std::string GetMaxStock();

    // Counters.
    void AddADClickCount();
    void AddRedPacketCount();
    void AddAutoShowCount();
    void AddAutoShowADCount();
    void AddTravelCount();
    void AddOpenPortCount();
    void AddOpenPortADCount();
    void AddSalesManagerNum();
    void AddSaleWorkTime();
    void AddDailyRewardCount();
    void AddAirDropCount();
    void AddRemovalCount();
    void AddSalesNum();
    void AddGoldBoxCount(int32_t count);
    void AddGorgeousBoxCount(int32_t count);
    void AddMysticalBoxCount(int32_t count);
    // Counts a scene once, by its exact name.
    void AddSceneNum(const std::string& sceneName);
    void AddFreePlaneCoun();
    void SetMaxIncomSpeed(const std::string& str);
    void SetUnlockCarSeriesNum(int32_t num);
    // The counter getters return the stored decimal text, so callers that need a number have to
    // parse it.
    std::string GetADClickCount() const { return Data().ADClickCount; }
    std::string GetRedPacketCount() const { return Data().RedPacketCount; }
    std::string GetAutoShowCount() const { return Data().AutoShowCount; }
    std::string GetAutoShowADCount() const { return Data().AutoShowADCount; }
    std::string GetTravelCount() const { return Data().TravelCount; }
    std::string GetOpenPortCount() const { return Data().OpenPortCount; }
    std::string GetOpenPortADCount() const { return Data().OpenPortADCount; }
    std::string GetSalesManagerNum() const { return Data().SaleManagerNum; }
    std::string GetSaleWorkTime() const { return Data().SaleWorkTime; }
    std::string GetDailyRewardCount() const { return Data().DailyRewardCount; }
    std::string GetAirDropCount() const { return Data().AirDropCount; }
    std::string GetRemovalCount() const { return Data().RemovalCount; }
    std::string GetSalesNum() const { return Data().SaleNum; }
    std::string GetGoldBoxCount() const { return Data().OpenGoldBox; }
    std::string GetGorgeousBoxCount() const { return Data().OpenGorgeousBox; }
    std::string GetMysticalBoxCount() const { return Data().OpenMysticalBox; }
    std::string GetMaxIncomSpeed() const { return Data().MaxIncomeSpeed; }
    std::string GetUnlockCarSeriesNum() const { return Data().UnlockCarSeriesNum; }
    // Derived from the length of the scene list, so it cannot pass maxSceneNum through
    // AddSceneNum.
    std::string GetSceneNum() const { return std::to_string(Data().SceneList.size()); }
    int32_t FreePlaneCount() const { return Data().FreePlaneCount; }
    // Time stored at the last pause, or 0 if none was recorded.
    int64_t ExitGameTime() const { return Data().gameExitTime; }

    // Flags.
    bool GetRedPoint() const { return Data().clickRedPoint; }
    void SetRedPoint(bool value) { Data().clickRedPoint = value; }
    bool IfCilckGoldSupply() const { return Data().cilckGoldSupply; }
    // One-way here: this control has no method that sets the flag back to false.
    void ClickedGoldSupply() { Data().cilckGoldSupply = true; }
    bool IsDayFirstSingIn() const;
    std::vector<std::string> GetActivityList() const { return Data().ActivityList; }
    void SaveActivityList(const std::vector<std::string>& list);

    // Gift bag.
    int32_t giftId() const { return Data().giftBagItemId; }
    // Pass -1 for the current gift bag. The result can be null and must be checked.
    std::shared_ptr<ItemsConfig> GetGiftBagItemConfig(int32_t giftId) const;
    // Advances to the next gift, or to -1 after the last one.
    void SetGiftBagItemConfig();
    void AddDesignModelGiftItemId(int32_t giftId);
    bool CheckDesignModelGiftItemId(int32_t giftId) const;

    // Saves the player record now.
    void Save();

private:
    // Const but returns a writable record, so both getters and setters can use it.
    PlayerData& Data() const;
    // Parses the counter, adds with saturation, stores the decimal text.
    static void AddCounter(std::string& counter, int64_t amount);
    // Pass 0 as achievementType for a counter without an achievement.
    void Count(std::string& counter, const char* name, int32_t amount, int32_t achievementType);
    // Expects a non-negative amount in hundredths; currency is 1 for gold and 2 for stock.
    void DigitReport(int currency, const engine::BigInteger& amount);
    void HoldCarShowResponse(const engine::BoxArray* args);
    void GamePause(const engine::BoxArray* args);
    void GameEnterNewDay(const engine::BoxArray* args);

    // Stands in for the record while there is no manager; it is never saved.
    mutable PlayerData fallback_;
    // Returned by reference for gold and stock without a manager, so it must stay unchanged.
    engine::BigInteger zeroAmount_;
};

}  // namespace Proj_Gearloft::Player
