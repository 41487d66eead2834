#pragma once
// ViewHandlers: the named handlers a view's bindings may call, supplied by
// the code that loads the view (usually the window it belongs to). A handler
// receives the event's arguments boxed: none for a click, the bool of a
// toggle, the float of a slider, the Vector2 of a scroll view, the text of an
// input field.
//
//   ViewHandlers h;
//   h.Register("OnClickClose", [this] { Close(); });
//   h.Register("OnToggleSound", [this](const BoxArray& args) { SetSound(args[0].Get<bool>()); });
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Box.h"

namespace engine::UI {

class ViewHandlers {
public:
    using Handler = std::function<void(const std::vector<Box>& args)>;

    // A second registration under a name replaces the first.
    void Register(std::string name, Handler handler);
    void Register(std::string name, std::function<void()> handler);
    // Null when the name is unknown.
    const Handler* Find(std::string_view name) const;
    bool empty() const { return handlers_.empty(); }

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace engine::UI
