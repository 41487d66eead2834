// The UI factories of Tween: fades, colours and fills of UI components.
#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Logs on failure, so each factory needs only to return an empty Tween.
bool CheckUITarget(bool alive, std::string_view what) {
    if (alive) return true;
    Log::Error("Tween::" + std::string(what) + ": the target is empty or destroyed; no tween was made.");
    return false;
}

// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
// The target goes to Start separately from the getter and setter, which hold their own references.
template <class T>
Tween MakeUIValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                  const Ref<Object>& target) {
    return Tween::Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration), target,
                        true);
}

}  // namespace

Tween Tween::Fade(const Ref<UI::Graphic>& g, float endAlpha, float duration) {
    if (!CheckUITarget(static_cast<bool>(g), "Fade")) return Tween();
    return MakeUIValue<float>(
        [g] { return g->color().a; },
        [g](float a) {
            // The colour is read afresh at each step and only its alpha replaced, so red, green
            // and blue set meanwhile by other code or another tween are kept.
            engine::Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        endAlpha, duration, g);
}

// A group has an alpha of its own, so it is written directly, with no colour to read back first.
Tween Tween::Fade(const Ref<UI::CanvasGroup>& group, float endAlpha, float duration) {
    if (!CheckUITarget(static_cast<bool>(group), "Fade")) return Tween();
    return MakeUIValue<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                              duration, group);
}

// Writes the whole colour, alpha included. If a Fade runs on the same graphic, both set alpha and
// the later write in a frame stays.
Tween Tween::ColorTo(const Ref<UI::Graphic>& g, engine::Color end, float duration) {
    if (!CheckUITarget(static_cast<bool>(g), "ColorTo")) return Tween();
    return MakeUIValue<engine::Color>([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, end,
                                      duration, g);
}

// The end value is passed on as given, with no clamping here.
Tween Tween::FillAmount(const Ref<UI::Image>& image, float end, float duration) {
    if (!CheckUITarget(static_cast<bool>(image), "FillAmount")) return Tween();
    return MakeUIValue<float>([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                              end, duration, image);
}

}  // namespace engine
