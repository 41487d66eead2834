#pragma once
// BrovWindows: opens, closes and finds the tile puzzle's windows by class name through the
// window module, so the controllers need no window's type. Without a window module (tools,
// tests of the controllers alone) every call does nothing and answers none.
//
//   BrovWindows::Open("Brov3D_MatchUI");
#include <memory>
#include <string>

#include "engine/reflect/Box.h"
#include "engine/reflect/TypeInfo.h"

namespace GameFrame {
class BaseUI;
}

namespace Proj_Brov3D {

class BrovWindows {
public:
    static constexpr const char* NameSpace = "Proj_Brov3D.Game";
    static std::shared_ptr<GameFrame::BaseUI> Open(const std::string& name, engine::BoxArray args = {});
    static void Close(const std::string& name);
    static bool IsOpen(const std::string& name);
    // The window of that class while it is on screen (its view built, not disposed), else none.
    static std::shared_ptr<GameFrame::BaseUI> Shown(const std::string& name);
    template <class W>
    static std::shared_ptr<W> Shown() {
        return std::dynamic_pointer_cast<W>(Shown(std::string(engine::TypeOf<W>().Name())));
    }
};

}  // namespace Proj_Brov3D
