#include "engine/assets/SceneBuilders.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SceneBuilders::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilders::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void SceneBuilders::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneBuilders::Has(std::string_view name) { return Builders().contains(name); }

bool SceneBuilders::Run(std::string_view name, Scene& scene, const SceneAsset& asset) {
    auto it = Builders().find(name);
    if (it == Builders().end() || !it->second) return false;
    // A copy, so a builder that re-registers itself does not pull the function out from under the call.
    Builder builder = it->second;
    builder(scene, asset);
    return true;
}

void SceneBuilders::ResetForTests() { Builders().clear(); }

}  // namespace engine
