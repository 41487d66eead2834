/*
 * Routes sprite requests to one replaceable requester shared by the whole program. Show either
 * stores the names on a template's image for its copies, or sends a Request whose callback sets
 * the sprite, at once or later.
 */
#include "engine/ui/AtlasSprites.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/AtlasSpriteRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UnresolvedPictures.h"

namespace engine::UI {

namespace {

AtlasSprites::Requester& Current() {
    // Built on first use, so it exists even for a call made during static initialisation.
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

void AtlasSprites::Show(const Ref<Image>& image, const std::string& atlas, const std::string& sprite) {
    if (!image) return;
    auto go = image->gameObject();
    Engine* engine = Engine::Current();
    if (go && engine && engine->scenes().IsTemplateScene(go->scene())) {
        auto deferred = go->GetComponent<AtlasSpriteRequest>();
        // An existing component is reused, so a second Show on the same template replaces the
        // names instead of adding another request.
        if (!deferred) deferred = go->AddComponent<AtlasSpriteRequest>();
        deferred->atlas = atlas;
        deferred->sprite = sprite;
        return;
    }
    Ref<Image> target = image;
    // The label is built now and held by value, because the caller's strings may be gone when the
    // answer comes.
    Request(atlas, sprite, [target, label = atlas + "/" + sprite](Ref<Sprite> s) {
        // The image may have been destroyed while the request was running.
        if (!target) return;
        if (s) {
            target->SetSprite(s);
        } else {
            Log::Error("View: 图集[" + label + "]的精灵没有找到");
            UnresolvedPictures::Note(*target, label);
        }
    });
}

void AtlasSprites::ResetForTests() { Current() = nullptr; }

}  // namespace engine::UI
