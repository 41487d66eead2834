/*
 * Reads a whole file into a request, from an engine timer when there is a current engine and
 * directly otherwise.
 */
#include "framework/resources/assets/StreamingAssetRequest.h"

#include "engine/core/Engine.h"
#include "engine/platform/File.h"

namespace GameFrame {

std::shared_ptr<StreamingAssetRequest> StreamingAssetRequest::Get(std::string path) {
    auto request = std::make_shared<StreamingAssetRequest>();
    request->path_ = std::move(path);
    if (engine::Engine* e = engine::Engine::Current()) {
        // The captured pointer keeps the request alive until the read, even if the caller drops
        // it.
        e->AddTimer(0.0f, true, [request] { request->Read(); });
    } else {
        // Here the request is already complete when Get returns.
        request->Read();
    }
    return request;
}

void StreamingAssetRequest::Read() {
    if (!engine::File::Exists(path_)) {
        error_ = "File not found: " + path_;
    } else if (auto bytes = engine::File::ReadAllBytes(path_)) {
        bytes_ = std::move(*bytes);
    } else {
        error_ = "File cannot be read: " + path_;
    }
    // A failed read also ends with full progress; error_ tells it apart.
    SetProgress(1.0f);
    Complete();
}

}  // namespace GameFrame
