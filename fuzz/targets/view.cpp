// Views (object templates and windows) as stored in bundles, built into scene objects.
#include "engine/assets/ViewAsset.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(view) {
    playbox::fuzz::EnsureEngine();
    auto view = engine::ViewAsset::Parse("fuzz", std::string(playbox::fuzz::AsText(data, size)));
    if (!view) return 0;
    // The built objects are destroyed at once, since the process goes on to the next input and
    // they would pile up. A null result needs no clean-up.
    if (auto built = engine::ViewBuilder::Build(view->tree(), {})) engine::Object::DestroyImmediate(built);
    return 0;
}

FUZZ_SEEDS(view) {
    using playbox::fuzz::Bytes;
    // A root with two children and an outlet that refers to the child "Title" by name, so parsing,
    // nesting and reference lookup are all present from the start.
    return {Bytes(R"({"name":"Shop","components":[{"type":"engine.RectTransform","sizeDelta":[100,50]}],)"
                  R"("children":[{"name":"Title","components":[{"type":"engine.UI.Text","text":"Hi"}]},)"
                  R"({"name":"Buy","components":[{"type":"engine.UI.Image"},{"type":"engine.UI.Button"}]}],)"
                  R"("outlets":[{"name":"title","type":"engine.UI.Text","object":"Title"}]})")};
}
