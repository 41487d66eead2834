#pragma once
// Hook: a named seam through which a lower layer calls code that a higher layer installs
// (a game's registration, the app). Every hook is listed in HookRegistry with its owner, so a
// test can ask that nothing a game uses is left empty, and a game's hooks are cleared when it exits.
//
//   // in a header of the lower layer
//   struct EconomyHooks { static inline GameFrame::Hook<void(int)> payMap{"EconomyHooks::payMap", "Proj_Gearloft"}; };
//   // at the game's registration
//   EconomyHooks::payMap.Install([](int id) { MapControl::MoneyPayMap(id); });
//   // at the call site: an empty hook logs one error line naming it, once per run, and answers R{}
//   EconomyHooks::payMap(11001);
//
// Owners: the game's name (GameConst names: "Proj_Gearloft", "Proj_Brov3D", "Proj_pemto", "DwPuzzle")
// for a game's hooks, cleared by the shared game root when the game exits; HookOwner::App for the
// framework's, the SDK's and the app's hooks, installed once by the app; HookOwner::RunningGame for
// a lower layer's hook that each game answers for itself (the debug item grant): the game's
// registration installs it as its root is built, and it is cleared whenever a game exits.
//
// Where an empty hook has a neutral answer of its own (a curtain that is hidden at once), the
// call site names it: `hooks.hideTransition.CallOr([](auto done) { done(); }, onDone);` still
// reports the empty hook once.
#include <atomic>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFrame {

namespace HookOwner {
inline constexpr const char* App = "App";
inline constexpr const char* RunningGame = "RunningGame";
}  // namespace HookOwner

class HookBase {
public:
    HookBase(std::string name, std::string owner);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase&) = delete;
    virtual ~HookBase();

    const std::string& name() const { return name_; }
    const std::string& owner() const { return owner_; }
    virtual bool Installed() const = 0;
    virtual void Clear() = 0;

protected:
    // Logs "hook <name> (<owner>) is empty: ..." the first time it is called empty (once per
    // engine run: a new engine reports afresh).
    void ReportEmpty() const;

private:
    friend class HookRegistry;
    std::string name_;
    std::string owner_;
    // Set by the first empty call; calls may come from more than one thread.
    mutable std::atomic<bool> reported_{false};
};

template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> final : public HookBase {
public:
    using Function = std::function<R(A...)>;

    Hook(std::string name, std::string owner) : HookBase(std::move(name), std::move(owner)) {}
    Hook(const Hook& other) : HookBase(other), fn_(other.fn_) {}
    Hook& operator=(const Hook& other) {
        fn_ = other.fn_;
        return *this;
    }

    void Install(Function fn) { fn_ = std::move(fn); }
    // Same as Install, so `Hooks::x = [](...) {...};` installs.
    Hook& operator=(Function fn) {
        fn_ = std::move(fn);
        return *this;
    }
    void Clear() override { fn_ = nullptr; }
    bool Installed() const override { return static_cast<bool>(fn_); }
    explicit operator bool() const { return Installed(); }
    // The installed function (empty when nothing is installed), for code that hands it on.
    const Function& function() const { return fn_; }

    // Calls the installed function; while empty, reports once and answers R{} (nothing for void).
    template <class... P>
    R operator()(P&&... args) const {
        if (fn_) return fn_(std::forward<P>(args)...);
        ReportEmpty();
        if constexpr (!std::is_void_v<R>) return R{};
    }
    // Calls the installed function; while empty, reports once and answers `fallback(args...)`.
    template <class F, class... P>
    R CallOr(F&& fallback, P&&... args) const {
        if (fn_) return fn_(std::forward<P>(args)...);
        ReportEmpty();
        return std::forward<F>(fallback)(std::forward<P>(args)...);
    }

private:
    Function fn_;
};

// Every live hook, in the order they were made.
class HookRegistry {
public:
    static std::vector<const HookBase*> All();
    static std::vector<const HookBase*> OfOwner(const std::string& owner);
    // The hooks of `owner` that nothing has installed.
    static std::vector<const HookBase*> Empty(const std::string& owner);
    // The hooks of `owner` that are installed.
    static std::vector<const HookBase*> Installed(const std::string& owner);
    // Clears every hook of `owner` (a game's, when it exits).
    static void ClearOwner(const std::string& owner);
    // Names joined with ", ", for test messages and logs.
    static std::string Names(const std::vector<const HookBase*>& hooks);
    // Every hook reports its next empty call again (a new engine run).
    static void ResetReports();

private:
    friend class HookBase;
    static void Add(HookBase* hook);
    static void Remove(HookBase* hook);
    // Whether `hook` is still a live hook of the registry.
    static bool Listed(const HookBase* hook);
};

}  // namespace GameFrame
