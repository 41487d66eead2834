#include "framework/kernel/hook/Hook.h"

#include <algorithm>
#include <mutex>

#include "engine/core/StaticState.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<HookBase*> hooks;
};

// Made on first use, so static hooks of any library may register during static start-up;
// it outlives every hook made after it.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

HookBase::HookBase(std::string name, std::string owner) : name_(std::move(name)), owner_(std::move(owner)) {
    HookRegistry::Add(this);
}

HookBase::HookBase(const HookBase& other) : name_(other.name_), owner_(other.owner_) { HookRegistry::Add(this); }

HookBase::~HookBase() { HookRegistry::Remove(this); }

void HookBase::ReportEmpty() const {
    if (reported_.exchange(true)) return;
    CLog::Error("hook " + name_ + " (" + owner_ + ") is empty: nothing installed it, so its call did nothing");
}

void HookRegistry::Add(HookBase* hook) {
    auto& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.hooks.push_back(hook);
}

void HookRegistry::Remove(HookBase* hook) {
    auto& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = std::find(r.hooks.begin(), r.hooks.end(), hook);
    if (it != r.hooks.end()) r.hooks.erase(it);
}

std::vector<const HookBase*> HookRegistry::All() {
    auto& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return {r.hooks.begin(), r.hooks.end()};
}

std::vector<const HookBase*> HookRegistry::OfOwner(const std::string& owner) {
    std::vector<const HookBase*> out;
    for (const HookBase* h : All()) {
        if (h->owner() == owner) out.push_back(h);
    }
    return out;
}

std::vector<const HookBase*> HookRegistry::Empty(const std::string& owner) {
    std::vector<const HookBase*> out;
    for (const HookBase* h : OfOwner(owner)) {
        if (!h->Installed()) out.push_back(h);
    }
    return out;
}

std::vector<const HookBase*> HookRegistry::Installed(const std::string& owner) {
    std::vector<const HookBase*> out;
    for (const HookBase* h : OfOwner(owner)) {
        if (h->Installed()) out.push_back(h);
    }
    return out;
}

bool HookRegistry::Listed(const HookBase* hook) {
    auto& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return std::find(r.hooks.begin(), r.hooks.end(), hook) != r.hooks.end();
}

void HookRegistry::ClearOwner(const std::string& owner) {
    // Clearing a hook drops its function, and with it any hook that function held a copy of:
    // each hook of the list is cleared only while it still exists.
    for (const HookBase* h : OfOwner(owner)) {
        if (Listed(h)) const_cast<HookBase*>(h)->Clear();
    }
}

void HookRegistry::ResetReports() {
    auto& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (HookBase* h : r.hooks) h->reported_ = false;
}

std::string HookRegistry::Names(const std::vector<const HookBase*>& hooks) {
    std::string out;
    for (const HookBase* h : hooks) {
        if (!out.empty()) out += ", ";
        out += h->name();
    }
    return out;
}

}  // namespace GameFrame

// Each engine run names an empty hook afresh.
ENGINE_RESET_WITH_ENGINE(GameFrame::HookRegistry::ResetReports)
