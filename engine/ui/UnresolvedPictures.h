#pragma once
// UnresolvedPictures: the components whose view named a picture (an image's sprite, a raw
// image's texture, a renderer's material or sprite) that could not be found, so that they
// draw with the default white picture unless code gives them one later. The view loader
// notes each; checks of the drawn screen read them back.
//
//   UnresolvedPictures::Note(image, "icon_gold");
//   for (const auto& e : UnresolvedPictures::Live()) { ... e.component, e.name ... }
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::UI {

class UnresolvedPictures {
public:
    struct Entry {
        Ref<Component> component;
        std::string name;  // the picture the view named
    };

    UnresolvedPictures() = delete;

    static void Note(Component& component, std::string name);
    // The noted components that still exist, oldest first; forgets the destroyed ones.
    static std::vector<Entry> Live();
    static void ResetForTests();
};

}  // namespace engine::UI
