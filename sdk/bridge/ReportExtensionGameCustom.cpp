#include "sdk/bridge/ReportExtensionGameCustom.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/MsgDispatcher.h"

namespace GameFrame {

using engine::DebugGUI::GUI;
using engine::DebugGUI::GUIStyle;
using engine::DebugGUI::LogViewer;

namespace {

// datas without a value means that no viewer was found or set-up has not run; an empty list means
// a viewer with nothing registered. instance is a plain pointer because it may also point at the
// detached panel, which belongs to no game object.
struct PanelState {
    bool isInit = false;
    ReportExtensionGameCustom* instance = nullptr;
    engine::Ref<ReportExtensionGameCustom> component;
    engine::Ref<LogViewer> logViewer;
    std::optional<std::vector<ReportExtensionGameCustomData>> datas;
    GUIStyle barStyle, nonStyle, backStyle;
};

PanelState& P() {
    static PanelState state;
    return state;
}

// The panel of a process without a log viewer: attached to nothing, never drawing.
ReportExtensionGameCustom& Detached() {
    static ReportExtensionGameCustom detached;
    return detached;
}

// Adding and removing the listener pass this same object, so that the removal can match what was
// subscribed.
const MsgDispatcher::EventHandler& ExitHandler() {
    static const MsgDispatcher::EventHandler handler([](const engine::BoxArray*) { ReportExtensionGameCustom::RemoveAll(); });
    return handler;
}

}  // namespace

void ReportExtensionGameCustom::OnInit() {
    PanelState& p = P();
    if (p.isInit) return;
    p.isInit = true;
    auto go = engine::GameObject::Find(LogViewer::kObjectName);
    p.logViewer = go ? go->GetComponent<LogViewer>() : engine::Ref<LogViewer>();
    if (!p.logViewer) {
        p.instance = &Detached();
        return;
    }
    p.datas.emplace();
    reporter = go;
    p.component = go->AddComponent<ReportExtensionGameCustom>();
    p.instance = p.component.get();
    auto* panel = p.instance;
    p.logViewer->customPageListener = [panel](bool onPage) { panel->isUse = onPage; };
    // The viewer's row height doubles as the font size, with the fraction cut off: 32.7 gives 32.
    const int font = static_cast<int>(p.logViewer->size.y);
    p.barStyle.border = {1, 1, 1, 1};
    p.barStyle.normalBackground = p.logViewer->toolbarBackground;
    p.barStyle.activeBackground = p.logViewer->buttonActiveBackground;
    p.barStyle.alignment = engine::UI::TextAnchor::MiddleCenter;
    p.barStyle.margin = {1, 1, 1, 1};
    p.barStyle.clipping = true;
    p.barStyle.fontSize = font;
    p.nonStyle.clipping = true;
    p.nonStyle.border = {0, 0, 0, 0};
    p.nonStyle.fontSize = font;
    p.nonStyle.alignment = engine::UI::TextAnchor::MiddleCenter;
    p.backStyle.normalBackground = p.logViewer->evenLogBackground;
    p.backStyle.clipping = true;
    p.backStyle.fontSize = font;
    p.backStyle.textColor = engine::Color::black();
}

ReportExtensionGameCustom* ReportExtensionGameCustom::I() {
    OnInit();
    return P().instance;
}

void ReportExtensionGameCustom::CreateLogViewer() {
    if (engine::GameObject::Find(LogViewer::kObjectName)) return;
    LogViewer::Create();
}

void ReportExtensionGameCustom::AddFunction(const std::string& functionName, engine::Action<std::string> functionCallBack) {
    OnInit();
    auto& datas = P().datas;
    if (!datas) return;
    // A game's exit drops every listener of the bus, this one included, so each game that
    // registers functions subscribes again; taking the old one off first keeps it single.
    MsgDispatcher::RemoveEventListener("ExitGame", ExitHandler());
    MsgDispatcher::AddEventListener("ExitGame", ExitHandler());
    // One entry per callback: a second registration of a callback renames the first.
    for (auto& d : *datas) {
        if (d.functionCallBack == functionCallBack) {
            d.functionName = functionName;
            return;
        }
    }
    datas->push_back({functionName, std::move(functionCallBack)});
}

// Does not run the set-up, and a callback that was never registered is ignored.
void ReportExtensionGameCustom::SetFunName(const engine::Action<std::string>& functionCallBack, const std::string& name) {
    auto& datas = P().datas;
    if (!datas) return;
    for (auto& d : *datas) {
        if (d.functionCallBack == functionCallBack) {
            d.functionName = name;
            return;
        }
    }
}

void ReportExtensionGameCustom::RemoveAll() {
    // Empties the list but keeps it present, so the next game can register again.
    if (P().datas) P().datas->clear();
}

const std::vector<ReportExtensionGameCustomData>* ReportExtensionGameCustom::Functions() {
    // Points at the live list, not a copy, so later registrations and removals show through it and
    // may invalidate its elements.
    return P().datas ? &*P().datas : nullptr;
}

engine::Vector2 ReportExtensionGameCustom::size() {
    return P().logViewer ? P().logViewer->size : engine::Vector2(32, 32);
}

void ReportExtensionGameCustom::OnDestroy() {
    MsgDispatcher::RemoveEventListener("ExitGame", ExitHandler());
    GUI::RemoveDrawer(this);
    isUse = false;
    RemoveAll();
}

void ReportExtensionGameCustom::OnGUI() {
    PanelState& p = P();
    if (!p.logViewer) return;
    // A viewer switched off (pemto's "log" button) draws nothing, so neither does its page.
    if (!p.logViewer->show || !p.logViewer->isActiveAndEnabled()) isUse = false;
    // Showing the viewer again does not bring the page back by itself; isUse stays off until the
    // page listener sets it.
    if (!isUse) return;
    const engine::Vector2 s = p.logViewer->size;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The area starts two rows below the top edge, at 64 for a row height of 32.
    GUI::BeginArea(engine::Rect(0, 2 * s.y, w, h), p.backStyle);
    if (p.datas) {
        GUI::Space(s.x);
        GUI::Label("输入对应的数值 多数据用空格分开", p.nonStyle);
        text = GUI::TextField(text, p.backStyle);
        GUI::Space(s.x);
        GUI::Label("选择测试功能", p.nonStyle);
        GUI::Space(s.x);
        scrollPosition = GUI::BeginScrollView(scrollPosition);
        // A copy: a function may register or remove functions.
        const auto datas = *p.datas;
        for (const auto& d : datas) {
            // The callback runs in the middle of the drawing pass, before the scroll view and area
            // are closed. It gets the whole text: "10 20" arrives as one string, and splitting it
            // is the callback's task.
            if (GUI::Button(d.functionName, p.barStyle)) d.functionCallBack(text);
            GUI::Space(20);
        }
        GUI::EndScrollView();
    } else {
        GUI::Space(static_cast<float>(engine::Screen::height() / 2));
        GUI::Label("没有注册任何测试功能", p.nonStyle);
    }
    GUI::EndArea();
}

void ReportExtensionGameCustom::ResetForTests() {
    PanelState& p = P();
    // Has to come before the state is cleared, since it reads it. Only with a viewer can
    // AddFunction have subscribed the handler.
    if (p.isInit && p.logViewer) MsgDispatcher::RemoveEventListener("ExitGame", ExitHandler());
    p = PanelState{};
    text = "1";
    reporter = nullptr;
}

}  // namespace GameFrame
