#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/reflect/JsonValue.h"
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
    // The default clip: written inline in the clip format of AnimationClip::Parse, or named by
    // the text asset that holds it. It is added under its own name.
    UI::ViewBindings::RegisterProperty<Animation>("clip", [](Animation& a, const Json& v, const UI::ViewContext& ctx) {
        if (v.is_null()) {
            a.clip = {};
            return true;
        }
        Ref<AnimationClip> clip;
        if (v.is_object()) {
            clip = AnimationClip::Parse(v.value("name", std::string("clip")), v.dump());
        } else {
            Ref<TextAsset> text;
            if (!ctx.ReadAsset(v, "TextAsset", text)) return false;
            clip = AnimationClip::Parse(text->name(), text->text());
        }
        if (!clip) return false;
        a.AddClip(clip, clip->name());
        a.clip = clip;
        return true;
    });
}

namespace {
const bool registered = (RegisterAnimComponents(), true);
}

}  // namespace engine
