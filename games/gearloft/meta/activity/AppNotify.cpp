/*
 * Decides which leave-time notifications are due and when they appear. Init finds the notifier's
 * table row, _IsNotify stops if its feature is closed, and the class's own IsNotify works out a
 * delay. NotifyIn turns that delay into a time string and hands the notifier to AppNotifyControl,
 * which calls Notify later to pass the texts and time to the SDK.
 */
#include "games/gearloft/meta/activity/AppNotify.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/time/TimeHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "sdk/bridge/SDKToolManager.h"

namespace Proj_Gearloft::AppNotify {

namespace {

// The map is built on first use, so a Register call during static initialisation finds it ready
// too.
std::map<std::string, NotifyRegistry::Factory>& Factories() {
    static std::map<std::string, NotifyRegistry::Factory> factories;
    return factories;
}

constexpr const char* kNamespace = "Proj_Gearloft.AppNotify.";

int64_t Setting(int32_t SettingConfig::*field) {
    auto setting = ConfigMgr::Instance().settingConfig;
    return setting ? (*setting).*field : 0;
}

std::string Text(const Lang& lang) {
    auto module = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return module ? module->Get(lang.key) : lang.key;
}

}  // namespace

void NotifyRegistry::Register(const std::string& className, Factory factory) {
    Factories()[kNamespace + className] = std::move(factory);
}

std::shared_ptr<NotifyBase> NotifyRegistry::Create(const std::string& className) {
    auto found = Factories().find(kNamespace + className);
    return found == Factories().end() ? nullptr : found->second();
}

void RegisterNotifiers() {
    NotifyRegistry::Register<AddupLoginNotify>("AddupLoginNotify");
    NotifyRegistry::Register<SevenDaysInNotify>("SevenDaysInNotify");
    NotifyRegistry::Register<TreasureNotify>("TreasureNotify");
    NotifyRegistry::Register<CarShowNotify>("CarShowNotify");
    NotifyRegistry::Register<PortNotify>("PortNotify");
    NotifyRegistry::Register<SellNotify>("SellNotify");
    NotifyRegistry::Register<OffLineNotify>("OffLineNotify");
    NotifyRegistry::Register<GlobalTravelNotify>("GlobalTravelNotify");
}

// An id without a row leaves config null; _IsNotify then returns before IsNotify, where several
// overrides read config unchecked.
void NotifyBase::Init(int32_t id) {
    auto& rows = ConfigMgr::Instance().dicAppNotify;
    auto row = rows.find(id);
    config = row == rows.end() ? nullptr : row->second;
    _IsNotify();
}

void NotifyBase::_IsNotify() {
    if (!config) return;
    if (config->funId != 0 && !Module::ModuleOpenControl::I().GetModuleIsOpen(config->funId)) return;
    IsNotify();
}

// A negative delay becomes 0. The time string is set before registering because the controller
// logs it. shared_from_this needs the notifier to be owned by a shared_ptr, which is how the
// registry makes it.
void NotifyBase::NotifyIn(int64_t seconds) {
    notifyTimeStr = GameFrame::TimeHelper::ToSDKNotificationData(0, 0, 0, static_cast<float>(std::max<int64_t>(seconds, 0)));
    AppNotifyControl::I().AddNotifyByPriority(shared_from_this());
}

void NotifyBase::Notify() {
    if (!config) return;
    GameFrame::SDKToolManager::CreateUserNotificationInfoStatic_Override(Text(config->title), Text(config->des),
                                                                         notifyTimeStr, 0);
}

void AddupLoginNotify::IsNotify() {
    if (!AddupLoginControl::I().IsGet()) NotifyIn(MinLater());
}

void SevenDaysInNotify::IsNotify() {
    if (!SevenDaysInControl::I().get()) NotifyIn(MinLater());
}

// The delay is the time left until arrival, but at least minLater. Received 600 s ago with an
// arrival time of 3600 leaves 3000 s, which beats a minLater of 10 minutes (600 s). An arrival
// already past comes out negative, so minLater wins.
void TreasureNotify::IsNotify() {
    TreasureList* board = TreasureCtrl::I().GetTreasureData();
    if (!board || board->state == ActivityState::Over) return;
    const int64_t arrive = board->receivedTime + Setting(&SettingConfig::TreasureArriveTime) - LocalClock::NowSeconds();
    NotifyIn(std::max(MinLater(), arrive));
}

void CarShowNotify::IsNotify() {
    const float countDown = HintSources::carShowCountDown();
    NotifyIn(std::max(MinLater(), static_cast<int64_t>(countDown)));
}

void PortNotify::IsNotify() {
    if (HintSources::portIsInPort()) return;
    NotifyIn(std::max(MinLater(), static_cast<int64_t>(HintSources::portCDTime())));
}

// The two settings are in hours, param in minutes. With param 30, before is 1800: a t of 7200
// gives a delay of 5400 s (or minLater if longer), while a t of 1200 is already inside the span
// and gives minLater. A t above the upper limit schedules nothing.
void SellNotify::IsNotify() {
    const float t = HintSources::sellTime();
    const int64_t upper = (Setting(&SettingConfig::SellBuffUpper) + Setting(&SettingConfig::SellAddSellTime)) * 3600;
    if (t > static_cast<float>(upper)) return;
    const int64_t before = static_cast<int64_t>(config->param) * 60;
    if (t < static_cast<float>(before)) {
        NotifyIn(MinLater());
        return;
    }
    NotifyIn(std::max(MinLater(), static_cast<int64_t>(t) - before));
}

void OffLineNotify::IsNotify() {
    if (HintSources::anyStallInLoop()) NotifyIn(static_cast<int64_t>(config->param) * 3600);
}

void GlobalTravelNotify::IsNotify() {
    const int64_t power = TravelControl::I().power();
    const int64_t perHour = Setting(&SettingConfig::powerHourAdd);
    if (power < config->param && perHour > 0) {
        // With power 40, param 100 and 25 per hour, 60 / 25 = 2.4 rounds up to 3 hours.
        const auto hours = static_cast<int64_t>(std::ceil(static_cast<double>(config->param - power) / static_cast<double>(perHour)));
        // Hours are added to the start of the current hour, so at 14:20 three hours give 17:00. A
        // single hour would give 15:00, which may be only moments away, so that case uses minLater
        // below.
        if (hours >= 2) {
            const auto now = LocalClock::Now();
            const auto at = engine::cs::DateTime(now.Ticks() - now.Ticks() % engine::cs::DateTime::TicksPerHour)
                                .AddHours(static_cast<double>(hours));
            notifyTimeStr = GameFrame::TimeHelper::ToSDKNotificationformat(at);
            AppNotifyControl::I().AddNotifyByPriority(shared_from_this());
            return;
        }
    }
    NotifyIn(MinLater());
}

}  // namespace Proj_Gearloft::AppNotify
