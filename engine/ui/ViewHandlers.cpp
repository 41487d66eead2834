/*
 * Keeps callbacks by name in one form, wrapping those without arguments in one that drops them;
 * registering an empty callback changes nothing, so an earlier one under that name stays.
 */
#include "engine/ui/ViewHandlers.h"

namespace engine::UI {

void ViewHandlers::Register(std::string name, Handler handler) {
    if (!handler) return;
    handlers_.insert_or_assign(std::move(name), std::move(handler));
}

void ViewHandlers::Register(std::string name, std::function<void()> handler) {
    if (!handler) return;
    Register(std::move(name), Handler([h = std::move(handler)](const std::vector<Box>&) { h(); }));
}

const ViewHandlers::Handler* ViewHandlers::Find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace engine::UI
