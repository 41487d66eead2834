#pragma once
// LogViewer: the on-screen log viewer of debug versions. It keeps the engine's log lines and,
// while shown, draws a toolbar (pages, clear, close) and the current page: the log, a page of
// lines at a time, or the custom page on which a debug panel draws. Hidden, it draws only a
// small button that shows it. The viewer lives on an object named kObjectName.
//
//   auto viewer = LogViewer::Create();
//   viewer->customPageListener = [panel](bool onPage) { panel->isUse = onPage; };
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/debuggui/GUI.h"
#include "engine/platform/Log.h"

namespace engine::DebugGUI {

class LogViewer : public Behaviour, public IGUIDrawer {
public:
    static constexpr const char* kObjectName = "Reporter";
    static constexpr int kLinesPerPage = 20;
    enum class Page { Logs, Custom };

    LogViewer() = default;
    LogViewer(const LogViewer&) = default;

    // A viewer on a new persistent object named kObjectName.
    static Ref<LogViewer> Create();

    bool show = false;
    // Button size: x spaces the controls, y is the font size.
    Vector2 size = Vector2(32, 32);
    Ref<Texture2D> toolbarBackground;
    Ref<Texture2D> buttonActiveBackground;
    Ref<Texture2D> evenLogBackground;
    Page currentPage = Page::Logs;
    int logPage = 0;
    // Told at every draw whether the custom page is the one shown.
    std::function<void(bool onCustomPage)> customPageListener;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    int pageCount() const;

    void OnGUI() override;

protected:
    void Awake() override;
    void OnEnable() override { GUI::AddDrawer(this); }
    void OnDisable() override { GUI::RemoveDrawer(this); }
    void OnDestroy() override;

private:
    std::vector<Line> lines_;
    int listener_ = 0;
};

}  // namespace engine::DebugGUI
