#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ViewBindings.h"

namespace engine {

void RegisterAnimComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<Animator>("engine.Animator");
    ComponentRegistry::Register<Animation>("engine.Animation");
    // A controller by the name of its text asset.
    UI::ViewBindings::RegisterProperty<Animator>("controller", [](Animator& a, const Json& v, const UI::ViewContext& ctx) {
        if (v.is_null()) {
            a.SetRuntimeAnimatorController({});
            return true;
        }
        Ref<TextAsset> text;
        if (!ctx.ReadAsset(v, "TextAsset", text)) return false;
        auto controller = AnimatorController::Parse(text->name(), text->text());
        if (!controller) return false;
        a.SetRuntimeAnimatorController(controller);
        return true;
    });
}

namespace {
const bool registered = (RegisterAnimComponents(), true);
}

}  // namespace engine
