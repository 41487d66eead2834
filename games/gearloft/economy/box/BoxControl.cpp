/*
 * Keeps the counts, countdowns and prices of the copper, silver and gold boxes, and draws cars
 * when boxes are opened. BoxManager owns the saved record and corrects it on load. BoxControl runs
 * the silver and gold timers over that record, answers the messages and gives Items::BoxStore the
 * functions through which box items are counted, added, priced and opened. A silver or gold
 * countdown runs only while no box of that kind is held: its end adds one box, and opening the
 * last one starts the next. The record must be loaded before the timers start, because they take
 * their length from it.
 */
#include "games/gearloft/economy/BoxControl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/PlayFuncControl.h"

namespace Proj_Gearloft {
namespace Box {

using engine::BigInteger;

void BoxManager::OnInit() {
    // The order matters: the record is read, its values are brought into range, and only then is
    // the time away taken off. Subtracting first would work on countdowns that may be negative,
    // too long or not a number.
    std::optional<BoxData> saved = ReadLocalRecord<BoxData>();
    data = saved ? std::move(*saved) : BoxData{};
    RefuseOutOfRange();
    // Countdowns run on while the game is away: only a saved record has a save time to count from.
    // A save time before any launch or after now measures no time away: nothing runs down.
    if (saved && !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "saveTime", data.saveTime, EconomyClock::Now())) {
        // With the save time moved to now, the subtraction below finds practically no time away
        // and both countdowns stay as saved.
        data.saveTime = static_cast<int32_t>(EconomyClock::Now());
    }
    if (saved) {
        // A countdown of 500 seconds saved 200 seconds ago goes on with 300; saved 600 seconds ago
        // it stops at 0 rather than going negative. The box itself is not added here:
        // BoxControl::OnInit starts a countdown with whatever is left.
        const float diff = static_cast<float>(EconomyClock::Since(data.saveTime));
        data.silverCD = data.silverCD < diff ? 0 : data.silverCD - diff;
        data.goldCD = data.goldCD < diff ? 0 : data.goldCD - diff;
    }
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        A = GameFrame::BigNumExtension::GetPowByString(setting->boxA, true);
        // The setting is in ten-thousandths: a boxP of 20000 gives a growth factor of 2.
        P = setting->boxP / 10000;
        N1 = setting->boxN1;
        N2 = setting->boxN2;
    }
}

// Counts never below zero, countdowns within their length, and no more copper boxes bought than
// the price series can take (its power grows with every box).
void BoxManager::RefuseOutOfRange() {
    // Set by either helper below, so the record is marked once at the end however many fields were
    // corrected.
    bool refused = false;
    auto count = [this, &refused](int32_t& value, int32_t most, const char* field) {
        const int32_t kept = std::clamp(value, 0, most);
        if (kept == value) return;
        EconomyLog::Error(DataKey(), ".txt: ", field, " ", value, " is out of range (0..", most, "), read as ", kept);
        value = kept;
        refused = true;
    };
    auto countdown = [this, &refused](float& value, float length, const char* field) {
        if (std::isfinite(value) && value >= 0 && value <= length) return;
        // A value that is not finite becomes the full length, not zero, so an unreadable countdown
        // means a full wait instead of a box at once. A finite one goes to the nearer end: -5
        // becomes 0.
        const float kept = std::isfinite(value) ? std::clamp(value, 0.0f, length) : length;
        EconomyLog::Error(DataKey(), ".txt: ", field, " ", value, " is out of range (0..", length, "), read as ", kept);
        value = kept;
        refused = true;
    };
    count(data.buyTimes, MaxBuyTimes, "buyTimes");
    count(data.CuNum, INT32_MAX, "CuNum");
    count(data.silverNum, INT32_MAX, "silverNum");
    count(data.goldNum, INT32_MAX, "goldNum");
    countdown(data.silverCD, SilverTime, "silverCD");
    countdown(data.goldCD, GoldTime, "goldCD");
    if (refused) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds values out of range");
}

void BoxManager::OnSave() {
    // The stamp from which the next OnInit measures the time away. It has to be set before the
    // record is turned into JSON, or the previous stamp would be written.
    data.saveTime = static_cast<int32_t>(EconomyClock::Now());
    SaveLocalData(GameFrame::Json::ToJson(data));
}

// Sums the next `number` unit prices in closed form. The unit price is A times P to the power of
// the boxes already bought, so the total is A * (P^number - 1) * P^buyTimes / (P - 1). With A =
// 100, P = 3, one box bought and two wanted: 100 * 8 * 3 / 2 = 1200, which is 300 for the first
// and 900 for the second.
BigInteger BoxManager::GetCuPrice(int32_t number) const {
    if (number <= 0) return BigInteger(0);
    // A factor of 1 would make the divisor P - 1 zero, so factors below 2 take this flat price
    // instead.
    if (P < 2) {
        EconomyLog::Warning("copper box growth factor ", P, " is below 2; each box costs the base price");
        return A * BigInteger(number);
    }
    const BigInteger p(P);
    // The division comes last, on whole numbers: P^number - 1 is a multiple of P - 1, so nothing
    // is lost to rounding.
    return A * (BigInteger::Pow(p, number) - BigInteger(1)) * BigInteger::Pow(p, std::max(0, data.buyTimes)) /
           (p - BigInteger(1));
}

// Every box raises the count, but only bought ones raise buyTimes and with it the next price;
// boxes given away leave the price alone.
void BoxManager::AddCuNum(int32_t num, bool isBuy) {
    data.CuNum += num;
    AddBuyTimes(num, isBuy);
}

void BoxManager::AddBuyTimes(int32_t number, bool isbuy) {
    if (isbuy) data.buyTimes += number;
}

// The cast drops the fraction of a second, so 59.9 is shown as 59.
std::string BoxManager::SilverCD() const { return GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(data.silverCD)); }
std::string BoxManager::GoldCD() const { return GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(data.goldCD)); }

}  // namespace Box

namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;

// An id that is neither silver nor gold counts as copper.
PlayFunc SourceOf(int32_t boxItemId) {
    if (boxItemId == ItemConst::SliverItemId) return PlayFunc::SliverBox;
    if (boxItemId == ItemConst::GoldItemId) return PlayFunc::GoldBox;
    return PlayFunc::CuBox;
}

}  // namespace

void BoxControl::OnInit() {
    boxMgr = GameFrame::DataManagerPool::Instance().GetModel<Box::BoxManager>();
    if (!boxMgr) EconomyLog::Error("BoxControl: the box model is not registered");
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        BoxTenDiscount = static_cast<float>(setting->BoxTenDiscount) / 10000.0f;
        waitBoxCloseTime = static_cast<float>(setting->boxAnimInterval) / 10000.0f;
    }
    // The stored countdown is used as it stands, so the wait goes on from where the load left it.
    // The reset to a full length belongs to OnSilverOpen and OnGoldOpen. With a box in stock no
    // countdown starts here.
    if (boxMgr && boxMgr->data.silverNum < 1) StartSilver();
    if (boxMgr && boxMgr->data.goldNum < 1) StartGold();
    using H = MsgDispatcher::EventHandler;
    MsgDispatcher::AddEventListener("SilverOpen", H(this, &BoxControl::OnSilverOpen));
    MsgDispatcher::AddEventListener("GoldOpen", H(this, &BoxControl::OnGoldOpen));
    MsgDispatcher::AddEventListener("BuySilverBox", H(this, &BoxControl::OnBuySilverBox));
    MsgDispatcher::AddEventListener("BuyGoldBox", H(this, &BoxControl::OnBuyGoldBox));
    MsgDispatcher::AddEventListener("GamePause", H(this, &BoxControl::OnGamePause));
    for (const char* key : {"CuprumOpen", "BuyCuBox", "Box_GainCuAndOpen"}) {
        MsgDispatcher::AddEventListener(key, H(this, &BoxControl::Ignore));
    }
    // The box items reach the store through these.
    auto& store = Items::BoxStore::Instance();
    store.held = [](int32_t id) {
        auto& box = BoxControl::I();
        // An id that is neither copper nor silver is answered as gold; Price, Add and Open divide
        // the ids the same way.
        return id == ItemConst::CuItemId ? box.CuCount() : id == ItemConst::SliverItemId ? box.SliverCount() : box.GoldCount();
    };
    store.add = [](int32_t id, int32_t num, bool isBuy) { BoxControl::I().Add(id, num, isBuy); };
    store.price = [](int32_t id, int32_t num, VirtualCurrency& currency, BigInteger& big, int64_t& whole) {
        BoxControl::I().Price(id, num, currency, big, whole);
    };
    store.open = [](int32_t id, int32_t num) { BoxControl::I().Open(id, num); };
}

void BoxControl::OnDispose() {
    // The timers go first, because their callbacks use this object and the model released below.
    // The store is cleared before the model too, since its functions lead back to this control.
    StopTimer(silverId);
    StopTimer(goldId);
    using H = MsgDispatcher::EventHandler;
    MsgDispatcher::RemoveEventListener("SilverOpen", H(this, &BoxControl::OnSilverOpen));
    MsgDispatcher::RemoveEventListener("GoldOpen", H(this, &BoxControl::OnGoldOpen));
    MsgDispatcher::RemoveEventListener("BuySilverBox", H(this, &BoxControl::OnBuySilverBox));
    MsgDispatcher::RemoveEventListener("BuyGoldBox", H(this, &BoxControl::OnBuyGoldBox));
    MsgDispatcher::RemoveEventListener("GamePause", H(this, &BoxControl::OnGamePause));
    for (const char* key : {"CuprumOpen", "BuyCuBox", "Box_GainCuAndOpen"}) {
        MsgDispatcher::RemoveEventListener(key, H(this, &BoxControl::Ignore));
    }
    Items::BoxStore::Clear();
    boxMgr.reset();
    GearloftControl<BoxControl>::OnDispose();
}

// Takes the id by reference and compares addresses to learn which countdown is meant, so callers
// must pass silverId or goldId itself: with a copy neither run number would move and the member
// would keep its old id. The run number rises even when the id is -1, so callbacks of an earlier
// countdown are turned away in that case as well.
void BoxControl::StopTimer(int32_t& id) {
    if (id != -1) EconomyClock::Timers()->RemoveVorixTimer(id);
    if (&id == &silverId) ++*silverRun_;
    if (&id == &goldId) ++*goldRun_;
    id = -1;
}

// A countdown replaced in the frame it started may still fire once (the timers take a removal
// only after the next pass); each callback checks that its countdown is the current one.
void BoxControl::StartSilver() {
    StopTimer(silverId);
    // StopTimer has already raised the number once and this raises it again: if the old countdown
    // was run 4, the new one is run 6, and a late callback carrying 4 does nothing.
    const int32_t run = ++*silverRun_;
    // Held weakly, so a callback that outlives the control finds no token and returns before it
    // touches `this`.
    const std::weak_ptr<int32_t> token = silverRun_;
    silverId = EconomyClock::Timers()->AddVorixTimer(
        boxMgr->data.silverCD, false, engine::Action<>([this, token, run] {
            if (auto current = token.lock(); current && *current == run) SilverDone();
        }),
        {}, engine::Action<>([this, token, run] {
            if (auto current = token.lock(); current && *current == run) SilverTick();
        }));
}

void BoxControl::StartGold() {
    // Gold has its own id and run number, so restarting it leaves the silver countdown running.
    StopTimer(goldId);
    const int32_t run = ++*goldRun_;
    const std::weak_ptr<int32_t> token = goldRun_;
    goldId = EconomyClock::Timers()->AddVorixTimer(
        boxMgr->data.goldCD, false, engine::Action<>([this, token, run] {
            if (auto current = token.lock(); current && *current == run) GoldDone();
        }),
        {}, engine::Action<>([this, token, run] {
            if (auto current = token.lock(); current && *current == run) GoldTick();
        }));
}

void BoxControl::SilverTick() {
    if (!boxMgr) return;
    // Keeps the record in step with the timer one second at a time, since the record is what gets
    // saved, displayed and read at a pause. The floor of zero covers a fractional rest: 0.4
    // becomes 0, not -0.6.
    boxMgr->data.silverCD = std::max(0.0f, boxMgr->data.silverCD - 1);
    MsgDispatcher::SendMessage("SilverCD");
}

void BoxControl::GoldTick() {
    if (!boxMgr) return;
    boxMgr->data.goldCD = std::max(0.0f, boxMgr->data.goldCD - 1);
    MsgDispatcher::SendMessage("GoldCD");
}

void BoxControl::SilverDone() {
    // Cleared first: the timer has run out, and -1 is how ResumeCountdown knows that no silver
    // countdown is running.
    silverId = -1;
    if (!boxMgr) return;
    // The zero also prepares the next wait, because OnSilverOpen sets a full length only when
    // nothing is left.
    boxMgr->data.silverCD = 0;
    boxMgr->AddSilverNum(1);
    MsgDispatcher::SendMessageGetKey("RefreshSilver", {});
}

void BoxControl::GoldDone() {
    goldId = -1;
    if (!boxMgr) return;
    boxMgr->data.goldCD = 0;
    boxMgr->AddGoldNum(1);
    MsgDispatcher::SendMessageGetKey("RefreshGold", {});
}

// Starts the next wait once the last silver box is gone. With three held and one opened, two
// remain and nothing starts.
void BoxControl::OnSilverOpen(const engine::BoxArray*) {
    if (!boxMgr || boxMgr->data.silverNum > 0) return;
    // Only a finished countdown gets the full length. If buying a box stopped the timer with 1200
    // seconds left, opening that box goes on from 1200.
    if (boxMgr->data.silverCD <= 0.000001f) boxMgr->data.silverCD = Box::BoxManager::SilverTime;
    StartSilver();
}

void BoxControl::OnGoldOpen(const engine::BoxArray*) {
    if (!boxMgr || boxMgr->data.goldNum > 0) return;
    if (boxMgr->data.goldCD <= 0.000001f) boxMgr->data.goldCD = Box::BoxManager::GoldTime;
    StartGold();
}

// Stops the timer but keeps the seconds left in the record, so the wait can go on after the stock
// is used up.
void BoxControl::OnBuySilverBox(const engine::BoxArray*) { StopTimer(silverId); }
void BoxControl::OnBuyGoldBox(const engine::BoxArray*) { StopTimer(goldId); }

void BoxControl::OnGamePause(const engine::BoxArray* args) {
    if (!boxMgr) return;
    // A message without a bool as its first argument counts as a pause.
    bool paused = true;
    if (args && !args->empty()) {
        if (const bool* value = (*args)[0].TryGet<bool>()) paused = *value;
    }
    if (paused) {
        saveTime = static_cast<int32_t>(EconomyClock::Now());
        pausedAt_ = EconomyClock::Now();
        silverAtPause_ = boxMgr->data.silverCD;
        goldAtPause_ = boxMgr->data.goldCD;
        return;
    }
    // A resume with no recorded pause before it has nothing to measure from.
    if (pausedAt_ < 0) return;
    // Both countdowns run on the wall clock while the app is away; a clock moved back counts as
    // no time. Measured from the values at the pause, so frames that still ran meanwhile are not
    // counted twice.
    const float elapsed = static_cast<float>(EconomyClock::Since(pausedAt_));
    // Cleared so that a second resume message cannot take the same time off again.
    pausedAt_ = -1;
    ResumeCountdown(true, elapsed);
    ResumeCountdown(false, elapsed);
}

// Only a running countdown moves on; it restarts with what remains, so no second box comes from
// the old one.
void BoxControl::ResumeCountdown(bool silver, float elapsed) {
    // References, so that StopTimer recognises the member and the new time goes straight into the
    // record.
    int32_t& id = silver ? silverId : goldId;
    if (id == -1) return;
    float& left = silver ? boxMgr->data.silverCD : boxMgr->data.goldCD;
    // With 300 seconds at the pause and 100 away the target is 200. If frames that ran meanwhile
    // already brought the countdown to 190, it stays at 190: a resume shortens a countdown and
    // never lengthens it.
    const float target = std::max(0.0f, (silver ? silverAtPause_ : goldAtPause_) - elapsed);
    if (target < left) left = target;
    if (left <= 0.001f) {
        // The wait ended while the app was away, so the box is added here instead of by the timer.
        // Stopping the timer first keeps SilverDone or GoldDone from adding another for the same
        // wait.
        StopTimer(id);
        left = 0;
        if (silver) {
            boxMgr->AddSilverNum(1);
            MsgDispatcher::SendMessageGetKey("RefreshSilver", {});
        } else {
            boxMgr->AddGoldNum(1);
            MsgDispatcher::SendMessageGetKey("RefreshGold", {});
        }
        return;
    }
    if (silver) {
        StartSilver();
        MsgDispatcher::SendMessage("SilverCD");
    } else {
        StartGold();
        MsgDispatcher::SendMessage("GoldCD");
    }
}

// Copper is priced in Gold through `big`, the other boxes in Diamond through `whole`; the amount
// that does not apply stays zero. Without a model both are zero and `currency` is left as the
// caller set it.
void BoxControl::Price(int32_t boxItemId, int32_t num, VirtualCurrency& currency, BigInteger& big,
                       int64_t& whole) const {
    big = BigInteger(0);
    whole = 0;
    if (!boxMgr) return;
    if (boxItemId == ItemConst::CuItemId) {
        currency = VirtualCurrency::Gold;
        // What the draw window shows: the sum of the rising unit prices.
        big = boxMgr->GetCuPrice(num);
        // The discount belongs to a draw of exactly ten; 9 or 11 boxes pay the full sum.
        if (num == 10) big = GameFrame::BigNumExtension::MulityWithFloat(big, BoxTenDiscount);
        return;
    }
    currency = VirtualCurrency::Diamond;
    const int64_t unit = boxItemId == ItemConst::SliverItemId ? boxMgr->N1 : boxMgr->N2;
    whole = unit * num;
    if (num == 10) {
        // A broken amount is rounded up to a whole diamond: a unit price of 33 at a discount of
        // 0.85 gives 280.5 and costs 281.
        whole = static_cast<int64_t>(std::ceil(static_cast<double>(unit) * 10.0 * static_cast<double>(BoxTenDiscount) - 1e-6));
    }
}

// Silver and gold also send their Buy message, whether the boxes were bought or given, and this
// control's own listener then stops the countdown. The boxes from a finished countdown go straight
// to the model and so bypass this path.
void BoxControl::Add(int32_t boxItemId, int32_t num, bool isBuy) {
    if (!boxMgr) return;
    if (boxItemId == ItemConst::CuItemId) {
        boxMgr->AddCuNum(num, isBuy);
        MsgDispatcher::SendMessageGetKey("RefreshCu", {});
    } else if (boxItemId == ItemConst::SliverItemId) {
        boxMgr->AddSilverNum(num);
        MsgDispatcher::SendMessage("BuySilverBox");
        MsgDispatcher::SendMessageGetKey("RefreshSilver", {});
    } else {
        boxMgr->AddGoldNum(num);
        MsgDispatcher::SendMessage("BuyGoldBox");
        MsgDispatcher::SendMessageGetKey("RefreshGold", {});
    }
    if (isBuy) ReportManager::ReportEvent("Day0_Box_Buy_" + std::to_string(boxItemId), 0, false);
}

void BoxControl::Open(int32_t boxItemId, int32_t num) {
    if (!boxMgr) return;
    const PlayFunc source = SourceOf(boxItemId);
    std::vector<std::shared_ptr<CarTypeConfig>> list;
    bool filter = boxItemId == ItemConst::GoldItemId;
    if (boxItemId == ItemConst::CuItemId) {
        Items::CuBoxItem item{engine::Box(num)};
        auto& cars = CarTypeControl::I();
        auto firstTen = cars.firstTenCarType();
        // Asked again for each draw and once more after the loop, so it follows the flag and the
        // guide as they are at that moment.
        auto guided = [&] { return num == 10 && boxMgr->data.isFirstTenUse && EconomyWorld::GuideOpen(); };
        const bool isGuided = guided() && firstTen;
        int32_t forced = 0;
        if (isGuided) {
            const auto& qualities = ConfigMgr::Instance().dicQuality;
            const int32_t need = qualities.empty() || !qualities.begin()->second ? 0 : qualities.begin()->second->chip;
            auto state = cars.GetCarTypeDataByConfigId(firstTen->id);
            // The number of draws fixed to the guided car is what its chips still lack. If 10 are
            // needed and 4 are held, 6 draws are fixed and the other 4 are random. An unknown car
            // counts as holding none; zero or less fixes no draw.
            forced = need - static_cast<int32_t>(state && state->chipList ? state->chipList->size() : 0);
            cars.guideId = firstTen->id;
        } else {
            const auto& table = ConfigMgr::Instance().dicCarType;
            // Outside the guided draw the guide id falls back to the first row of the car table,
            // or -1 when the table is empty.
            cars.guideId = table.empty() ? -1 : table.begin()->first;
        }
        for (int32_t i = 0; i < num; ++i) {
            boxMgr->ReductCuNum(1);
            if (forced > 0 && guided()) {
                list.push_back(firstTen);
                --forced;
            } else {
                list.push_back(item.Random());
            }
            ReportManager::ReportEvent("Day0_Box_Use_4001", 0, false);
        }
        filter = isGuided;
        // Decided before the message goes out, so nothing its listeners change can affect whether
        // the first ten-draw is used up.
        const bool clearFirstTen = guided();
        MsgDispatcher::SendMessage("GainCarTypeData", engine::BoxArray{list, filter, source});
        if (clearFirstTen) boxMgr->SetisFirstTenUse();
        MsgDispatcher::SendMessageGetKey("RefreshCu", {});
        return;
    }
    const bool silver = boxItemId == ItemConst::SliverItemId;
    Items::SliverBoxItem silverItem{engine::Box(num)};
    Items::GoldBoxItem goldItem{engine::Box(num)};
    for (int32_t i = 0; i < num; ++i) {
        if (silver) {
            boxMgr->ReductSilverNum(1);
            list.push_back(silverItem.Random2());
        } else {
            boxMgr->ReductGoldNum(1);
            list.push_back(goldItem.Random3());
        }
        ReportManager::ReportEvent("Day0_Box_Use_" + std::to_string(boxItemId), 0, false);
    }
    MsgDispatcher::SendMessage("GainCarTypeData", engine::BoxArray{list, filter, source});
    // Must follow the loop: OnSilverOpen and OnGoldOpen start a countdown only when the count has
    // reached zero.
    MsgDispatcher::SendMessage(silver ? "SilverOpen" : "GoldOpen");
    MsgDispatcher::SendMessageGetKey(silver ? "RefreshSilver" : "RefreshGold", {});
}

}  // namespace Proj_Gearloft
