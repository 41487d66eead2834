/*
 * Keeps a process-wide list of components whose named picture was missing, dropping expired ones
 * whenever Note or Live runs.
 */
#include "engine/ui/UnresolvedPictures.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine::UI {

namespace {

struct Noted {
    // Weak, so that being listed does not keep a component alive.
    std::weak_ptr<Object> component;
    std::string name;
};

std::vector<Noted>& List() {
    static std::vector<Noted> list;
    return list;
}

}  // namespace

void UnresolvedPictures::Note(Component& component, std::string name) {
    auto& list = List();
    // Views built and dropped by the thousand leave no trail of expired entries behind.
    std::erase_if(list, [](const Noted& n) { return n.component.expired(); });
    list.push_back({component.weak_from_this(), std::move(name)});
}

std::vector<UnresolvedPictures::Entry> UnresolvedPictures::Live() {
    std::vector<Entry> out;
    auto& list = List();
    std::erase_if(list, [](const Noted& n) { return n.component.expired(); });
    for (const auto& n : list) {
        // The note holds an Object, so it is cast back to Component; a failed lock or cast gives
        // null and is skipped.
        Ref<Component> c(std::dynamic_pointer_cast<Component>(n.component.lock()));
        if (c) out.push_back({c, n.name});
    }
    return out;
}

void UnresolvedPictures::ResetForTests() { List().clear(); }

}  // namespace engine::UI
