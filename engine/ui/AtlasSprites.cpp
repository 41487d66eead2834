#include "engine/ui/AtlasSprites.h"

#include <utility>

namespace engine::UI {

namespace {

AtlasSprites::Requester& Current() {
    static AtlasSprites::Requester requester;
    return requester;
}

}  // namespace

void AtlasSprites::SetRequester(Requester requester) { Current() = std::move(requester); }

bool AtlasSprites::HasRequester() { return static_cast<bool>(Current()); }

void AtlasSprites::Request(const std::string& atlas, const std::string& sprite, Done done) {
    if (!done) return;
    // A copy: the requester may be replaced while the request runs.
    const Requester requester = Current();
    if (!requester) {
        done({});
        return;
    }
    requester(atlas, sprite, std::move(done));
}

void AtlasSprites::ResetForTests() { Current() = nullptr; }

}  // namespace engine::UI
