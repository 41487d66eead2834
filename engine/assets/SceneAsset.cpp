/*
 * Parses scene JSON into a builder name and an array of root objects, and later builds a scene
 * from them. Build creates the object tree first and then runs the named code builder, which can
 * therefore rely on those objects.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/SceneBuilders.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

SceneAsset::SceneAsset(std::string name, std::string builderName, nlohmann::json objects)
    : Object(std::move(name)), builderName_(std::move(builderName)), objects_(std::move(objects)) {
    // Covers direct construction with other JSON, since Build iterates over this value as an
    // array.
    if (!objects_.is_array()) objects_ = nlohmann::json::array();
}

Ref<SceneAsset> SceneAsset::Parse(std::string name, const std::string& text) {
    // Captures `name` by reference, so it must not be called once `name` has been moved into the
    // asset.
    auto fail = [&](const char* why) {
        Log::Error("Scene '" + name + "': " + why);
        return Ref<SceneAsset>();
    };
    // Tested on the raw text, before a tree is built from it.
    if (!JsonDepthWithin(text)) return fail("nests too deeply.");
    // The last argument turns off exceptions: broken text gives a discarded value, tested next.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object.");
    std::string builder;
    // A missing key leaves the builder empty, but a present null is refused because it is not
    // text.
    if (auto it = doc.find("builder"); it != doc.end()) {
        if (!it->is_string()) return fail("\"builder\" must be text.");
        builder = it->get<std::string>();
    }
    nlohmann::json objects = nlohmann::json::array();
    if (auto it = doc.find("objects"); it != doc.end()) {
        if (!it->is_array()) return fail("\"objects\" must be an array.");
        objects = *it;
    }
    return Ref<SceneAsset>(std::make_shared<SceneAsset>(std::move(name), std::move(builder), std::move(objects)));
}

void SceneAsset::Build(Scene& scene) const {
    if (!objects_.empty()) {
        if (!ViewBuilder::IsSet()) {
            // Only the tree is skipped; the named builder below still runs.
            Log::Error("Scene '" + name() + "': no view builder is installed, so its object tree is not built.");
        } else {
            for (const auto& node : objects_) ViewBuilder::Build(node, {});
        }
    }
    if (builderName_.empty()) return;
    // Run also returns false when the registered function is empty.
    if (!SceneBuilders::Run(builderName_, scene, *this)) {
        Log::Error("Scene '" + name() + "': no scene builder is registered as '" + builderName_ + "'.");
    }
}

}  // namespace engine
