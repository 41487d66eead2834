#pragma once
// Brov3DRouteTest: reaches each window of the tile puzzle the way a player does, as a route of
// presses from a fresh start of the game (and of steps a player takes on the board or has taken
// before), so a test can replay the way to a window as often as it needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

namespace Proj_Brov3D::testing {

class Brov3DRouteTest : public Brov3DFlowTest {
protected:
    // The path of `go` below `root`: names joined by "/", a name shared with earlier siblings
    // followed by "#" and its rank among them ("Node_Goods/Item#2/Btn_Buy").
    static std::string PathOf(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::GameObject>& root);
    static engine::Ref<engine::GameObject> FindPath(const engine::Ref<engine::GameObject>& root,
                                                    const std::string& path);
    // The open window of that class name, whatever key the window module files it under.
    static std::shared_ptr<GameFrame::BaseUI> Find(const std::string& name);
    static std::string ShortName(const std::string& full);
    // A fresh install of the app: each route starts from the same first-run record, whatever
    // the routes before it saved.
    void Relaunch();
    // The windows open now, for a route that did not get through.
    static std::string OpenWindows();
    // Routes replayed on an English phone rather than the default Chinese one.
    bool english_ = false;
    // A way to a window: the presses that lead there from the home page.
    struct Route {
        std::vector<std::pair<std::string, std::string>> presses;  // (window, button path)
    };
    // Besides presses, a route holds what a player does on the board or has done before
    // (`Step` entries, their window field naming the step).
    static std::pair<std::string, std::string> Step(const std::string& step);
    // False when the step did not get where it leads.
    bool RunStep(const std::string& step);
    bool Replay(const Route& route);
    // A home-page button lies on one of the pages, reached by its tab first; a tab is pressed
    // from another page.
    bool ShowPageFor(const std::string& windowName, const std::string& path);
    // The skin window's tab in use is pressed from the other tab.
    bool ShowTabFor(const std::string& windowName, const std::string& path);
    bool PressIn(const std::string& windowName, const std::string& path);
    bool PressRaw(const std::string& windowName, const std::string& path);
    std::vector<std::string> ButtonsOf(const std::string& windowName);
    // The ways to the windows no press on the home page or in level 1 opens (those that end a
    // level, the star box, a spent prop, the two modes), and to the first windows of each.
    std::vector<std::pair<std::string, Route>> WindowRoutes() const;
};

}  // namespace Proj_Brov3D::testing
