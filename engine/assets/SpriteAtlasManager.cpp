/*
 * Keeps a process-wide list of handlers and puts each atlas request to them in the order they were
 * added, passing on the first answer alone. The list and the id counter are function-local statics
 * with no lock around them, so calls from several threads at once would race. The first
 * registration also routes the UI layer's sprite requests here, where each becomes an atlas
 * request that ends in a sprite lookup.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/AtlasSprites.h"

namespace engine {

namespace {

struct Entry {
    int id;
    SpriteAtlasManager::Handler handler;
};

std::vector<Entry>& Handlers() {
    static std::vector<Entry> handlers;
    return handlers;
}
int& NextId() {
    static int id = 0;
    return id;
}

}  // namespace

void SpriteAtlasManager::InstallViewRequests() {
    UI::AtlasSprites::SetRequester(
        [](const std::string& atlas, const std::string& sprite, UI::AtlasSprites::Done done) {
            // An empty atlas answer is passed on as an empty sprite, so the view's callback still
            // runs.
            RequestAtlas(atlas, [sprite, done](Ref<SpriteAtlas> loaded) {
                done(loaded ? loaded->GetSprite(sprite) : Ref<Sprite>());
            });
        });
}

int SpriteAtlasManager::AddAtlasRequested(Handler handler) {
    if (!handler) return 0;
    // Views ask through the UI layer, which cannot see the atlases; from the first loader on,
    // their requests come here.
    if (!UI::AtlasSprites::HasRequester()) InstallViewRequests();
    // Incremented before use, so the first id is 1 and 0 stays free for the refused empty handler.
    const int id = ++NextId();
    Handlers().push_back({id, std::move(handler)});
    return id;
}

void SpriteAtlasManager::RemoveAtlasRequested(int id) {
    std::erase_if(Handlers(), [id](const Entry& e) { return e.id == id; });
}

int SpriteAtlasManager::HandlerCount() { return static_cast<int>(Handlers().size()); }

void SpriteAtlasManager::RequestAtlas(const std::string& tag, Callback callback) {
    if (Handlers().empty()) {
        if (callback) callback({});
        return;
    }
    // One answer per request, whoever gives it first; a copy survives handlers changing meanwhile.
    auto answered = std::make_shared<bool>(false);
    // Each handler gets its own copy of this function; they share the flag through the pointer.
    Callback once = [answered, callback](Ref<SpriteAtlas> atlas) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(std::move(atlas));
    };
    std::vector<Entry> handlers = Handlers();
    for (const Entry& e : handlers) e.handler(tag, once);
}

void SpriteAtlasManager::ResetForTests() {
    Handlers().clear();
    UI::AtlasSprites::ResetForTests();
    NextId() = 0;
}

}  // namespace engine
