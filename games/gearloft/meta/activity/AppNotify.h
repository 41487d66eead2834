#pragma once
// Leave-time local notifications: one notifier per row of the notification table, made by the
// class name the row gives. A due notifier works out when its notification should appear and
// registers under the row's priority; the first due one of a priority wins.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::AppNotify {

class NotifyBase : public std::enable_shared_from_this<NotifyBase> {
public:
    virtual ~NotifyBase() = default;
    std::shared_ptr<AppNotifyConfig> config;
    std::string notifyTimeStr;

    // Decides and, when due, sets `notifyTimeStr` and registers with the controller.
    virtual void IsNotify() = 0;
    virtual void Notify();
    void Init(int32_t id);
    void _IsNotify();

protected:
    // Due in `seconds` from now.
    void NotifyIn(int64_t seconds);
    int64_t MinLater() const { return config ? static_cast<int64_t>(config->minLater) * 60 : 0; }
};

#define GEARLOFT_NOTIFIER(Name)         \
    class Name : public NotifyBase {    \
    public:                             \
        void IsNotify() override;       \
    };
GEARLOFT_NOTIFIER(AddupLoginNotify)
GEARLOFT_NOTIFIER(SevenDaysInNotify)
GEARLOFT_NOTIFIER(TreasureNotify)
GEARLOFT_NOTIFIER(CarShowNotify)
GEARLOFT_NOTIFIER(PortNotify)
GEARLOFT_NOTIFIER(SellNotify)
GEARLOFT_NOTIFIER(OffLineNotify)
GEARLOFT_NOTIFIER(GlobalTravelNotify)
#undef GEARLOFT_NOTIFIER

class NotifyRegistry {
public:
    using Factory = std::function<std::shared_ptr<NotifyBase>()>;
    static void Register(const std::string& className, Factory factory);
    template <class T>
    static void Register(const std::string& className) {
        Register(className, [] { return std::static_pointer_cast<NotifyBase>(std::make_shared<T>()); });
    }
    // A new notifier of the class "Proj_Gearloft.AppNotify." + className; none when unknown.
    static std::shared_ptr<NotifyBase> Create(const std::string& className);
};

// Registers the eight notifiers.
void RegisterNotifiers();

}  // namespace Proj_Gearloft::AppNotify
