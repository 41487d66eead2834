/*
 * Collects log lines through a listener added in Awake and paints them in OnGUI as a striped,
 * paged list under a toolbar. OnGUI both draws and handles clicks, so a click changes show,
 * currentPage or logPage in the middle of a draw and the code after it already sees the new value.
 * The log listener and the drawer registration both refer to this object, which is why OnDestroy
 * drops both.
 */
#include "engine/debuggui/LogViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Screen.h"

namespace engine::DebugGUI {

namespace {

Ref<Texture2D> Swatch(const Color& c) {
    auto t = Texture2D::Create(1, 1, true, "LogViewerSwatch");
    t->SetPixel(0, 0, c);
    return t;
}

// Lines kept at most; the oldest go first.
constexpr size_t kMaxLines = 2000;

}  // namespace

Ref<LogViewer> LogViewer::Create() {
    auto go = GameObject::Create(kObjectName);
    Object::DontDestroyOnLoad(go);
    return go->AddComponent<LogViewer>();
}

void LogViewer::Awake() {
    toolbarBackground = Swatch(Color(0.2f, 0.2f, 0.2f, 0.9f));
    buttonActiveBackground = Swatch(Color(0.4f, 0.4f, 0.4f, 0.9f));
    evenLogBackground = Swatch(Color(0.9f, 0.9f, 0.9f, 0.9f));
    // The text arrives as a view, so it is copied into a string that outlives the call.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        // One line comes in per call, so dropping one is enough to hold the limit.
        if (lines_.size() > kMaxLines) lines_.erase(lines_.begin());
    });
}

void LogViewer::OnDestroy() {
    Log::RemoveListener(listener_);
    listener_ = 0;
    GUI::RemoveDrawer(this);
}

int LogViewer::pageCount() const {
    // Rounds up and gives at least one page: 41 lines make (41 + 19) / 20 = 3 pages, and an empty
    // log makes 1.
    return std::max(1, static_cast<int>((lines_.size() + kLinesPerPage - 1) / kLinesPerPage));
}

void LogViewer::OnGUI() {
    // The listener hears false first and true only further down, so a panel is switched off
    // whenever the viewer is hidden or on another page.
    if (customPageListener) customPageListener(false);
    GUIStyle bar;
    bar.normalBackground = toolbarBackground;
    bar.activeBackground = buttonActiveBackground;
    bar.alignment = UI::TextAnchor::MiddleCenter;
    bar.fontSize = static_cast<int>(size.y);
    if (!show) {
        // A button as wide as its word, in the top left corner.
        GUI::BeginHorizontal();
        if (GUI::Button("Log", bar)) show = true;
        GUI::EndHorizontal();
        return;
    }
    if (customPageListener && currentPage == Page::Custom) customPageListener(true);
    const float w = static_cast<float>(Screen::width());
    GUI::BeginArea(Rect(0, 0, w, size.y * 2), bar);
    GUI::BeginHorizontal();
    if (GUI::Button("Logs", bar)) currentPage = Page::Logs;
    if (GUI::Button("Custom", bar)) currentPage = Page::Custom;
    if (GUI::Button("Clear", bar)) {
        lines_.clear();
        logPage = 0;
    }
    if (GUI::Button("Close", bar)) show = false;
    GUI::EndHorizontal();
    GUI::EndArea();
    if (currentPage != Page::Logs || !show) return;
    // logPage is public and may hold any value, so it is brought into range before it serves as an
    // index.
    logPage = std::clamp(logPage, 0, pageCount() - 1);
    GUIStyle row;
    row.normalBackground = evenLogBackground;
    row.clipping = true;
    row.fontSize = static_cast<int>(size.y);
    GUI::BeginArea(Rect(0, size.y * 2, w, static_cast<float>(Screen::height())), {});
    const size_t first = static_cast<size_t>(logPage) * kLinesPerPage;
    for (size_t i = first; i < lines_.size() && i < first + kLinesPerPage; ++i) {
        const Line& line = lines_[i];
        GUIStyle style = row;
        style.normalBackground = i % 2 == 0 ? evenLogBackground : Ref<Texture2D>();
        style.textColor = line.level == LogLevel::Error ? Color::red()
                          : line.level == LogLevel::Warning ? Color::yellow()
                                                            : Color::black();
        GUI::Label(line.text, style);
    }
    GUI::BeginHorizontal();
    // The button stands first in the condition so that it is drawn on the first page too, where a
    // click does nothing.
    if (GUI::Button("<", bar) && logPage > 0) --logPage;
    GUI::Label(std::to_string(logPage + 1) + "/" + std::to_string(pageCount()), row);
    if (GUI::Button(">", bar) && logPage + 1 < pageCount()) ++logPage;
    GUI::EndHorizontal();
    GUI::EndArea();
}

}  // namespace engine::DebugGUI
