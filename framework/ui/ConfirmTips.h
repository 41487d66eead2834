#pragma once
// ConfirmTips: the framework's message dialog ("UI/ConfirmUI" on the "UIAlert" layer) with
// two choice buttons or one single button, and its full-screen loading mask ("UI/LoadingUI"
// on the "UITip" layer). Both come from the packaged resources, are made on first show and
// are then only activated and deactivated.
//
//   ConfirmTips::ShowConfirm("网络断开", GameFrameWorkLangKey::TimeOutTipes, [] { Reconnect(); });
//   ConfirmTips::ShowConfirm("有未完成的订单", [] { Restore(); }, [] {});
//   ConfirmTips::ShowLoadingUI();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/signal/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/hook/Hook.h"
#include "framework/kernel/lang/GameFrameWorkLangKey.h"

namespace GameFrame {

class ConfirmTips {
public:
    using Callback = engine::Action<>;

    static void ShowConfirm(const std::string& text, GameFrameWorkLangKey key, Callback action);
    static void ShowConfirm(const std::string& text, const std::string& key, Callback action);
    static void ShowConfirm(const std::string& text, Callback yes, Callback no);
    static void ShowConfirm(const std::string& text, Callback yes, GameFrameWorkLangKey yesKey,
                            GameFrameWorkLangKey noKey, Callback no);
    static void ShowConfirm(const std::string& text, Callback yes, const std::string& yesKey, const std::string& noKey,
                            Callback no);
    static void CloseConfirm();
    static void ShowLoadingUI();
    static void CloseLoadingUI();

    // Where the button labels come from: the framework's texts and the game's language table.
    // Installed by the launcher's FrameworkServices::Install (app/launch); empty (named once in
    // the log), a label is its key's name.
    static inline Hook<std::string(GameFrameWorkLangKey)> frameworkText{"ConfirmTips::frameworkText", HookOwner::App};
    static inline Hook<std::string(const std::string&)> langText{"ConfirmTips::langText", HookOwner::App};
    // Installs both: the framework's own texts, and the running game's language module (a key
    // reads as itself while there is none). The app calls it at start-up.
    static void InstallTexts();

    // The instance, or null before the first show.
    static ConfirmTips* Instance() { return instance_.get(); }
    static void ResetForTests() {
        instance_.reset();
        frameworkText = nullptr;
        langText = nullptr;
    }

    engine::Ref<engine::GameObject> confirmObject;
    engine::Ref<engine::UI::Text> contentText;
    Callback yesAction;
    Callback noAction;
    Callback reconnectAction;
    std::vector<engine::Ref<engine::UI::Button>> buttons;
    engine::Ref<engine::GameObject> loadingObject;

private:
    static ConfirmTips& Ensure();
    void CreateConfirmUI();
    void CreateLoadingUI();
    void ShowConfirmDialog(const std::string& text, Callback yes, Callback no, const std::string& yesLabel,
                           const std::string& noLabel);
    void ShowConfirmDialog(const std::string& text, const std::string& label, Callback action);
    void HideButtons();
    void ShowButton(size_t index, const std::string& label);
    void OnYes();
    void OnNo();
    void OnReconnect();

    static inline std::unique_ptr<ConfirmTips> instance_;
};

}  // namespace GameFrame
