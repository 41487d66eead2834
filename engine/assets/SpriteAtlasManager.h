#pragma once
// SpriteAtlasManager: where the engine asks for a sprite atlas that is not loaded, by its tag.
// A loader registers a handler; a request goes to the handlers in registration order, each of
// which may answer through the callback (later, when its load completes). A request with no
// handler answers empty at once. A view's picture named by atlas and sprite
// (engine/ui/AtlasSprites.h) comes here as a request for its atlas once a handler exists.
//
//   int id = SpriteAtlasManager::AddAtlasRequested([](const std::string& tag, auto done) { done(Load(tag)); });
//   SpriteAtlasManager::RequestAtlas("PublickIcon", [](Ref<SpriteAtlas> atlas) { ... });
//   SpriteAtlasManager::RemoveAtlasRequested(id);
#include <functional>
#include <string>

#include "engine/assets/SpriteAtlas.h"

namespace engine {

class SpriteAtlasManager {
public:
    SpriteAtlasManager() = delete;

    using Callback = std::function<void(Ref<SpriteAtlas>)>;
    using Handler = std::function<void(const std::string& tag, Callback callback)>;

    // Returns an id (never 0) for RemoveAtlasRequested; an empty handler gets 0.
    static int AddAtlasRequested(Handler handler);
    static void RemoveAtlasRequested(int id);
    static int HandlerCount();
    // The first handler's answer reaches `callback`; later answers are ignored.
    static void RequestAtlas(const std::string& tag, Callback callback);
    static void ResetForTests();

private:
    static void InstallViewRequests();
};

}  // namespace engine
