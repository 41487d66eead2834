/*
 * Registers tutorial targets with GuideSystem and switches their highlight on and off. Start
 * enters a component in the guide's registry under its id and OnDestroy takes it out, with
 * registered_ tying the two together. Between them the guide finds the target by id and calls
 * Active(). A window element is raised through an overriding canvas and may flash an outline from
 * a coroutine, while a scene object hands the request to a hook, the plane controller or its own
 * renderer.
 */
#include "games/gearloft/meta/guide/GuideArrowTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/world/PlaneControl.h"

namespace Proj_Gearloft {

namespace {
constexpr const char* kGame = "Proj_Gearloft";
const engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Whether the guide table has a step of that id that ends on a touch anywhere.
bool EndsOnTouch(int32_t id) {
    const auto& table = ConfigMgr::Instance().dicGuide;
    auto it = table.find(id);
    return it != table.end() && it->second && it->second->overType == static_cast<int32_t>(EGuideOver::ClickEveryWhere);
}

// Both directions write fixed values instead of restoring earlier ones: on gives layer Top, order
// 10 and z -8.25, off gives UIWindow, order 5 and z 0. x and y are kept. The click component's
// needCheck is off just while the object is lifted.
void Lift(const engine::Ref<engine::Renderer>& renderer, const engine::Ref<engine::GameObject>& clickHost, bool on) {
    if (!renderer) return;
    renderer->SetSortingLayerName(on ? "Top" : "UIWindow");
    renderer->sortingOrder = on ? 10 : 5;
    auto t = renderer->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(p.x, p.y, on ? -8.25f : 0.0f));
    if (clickHost) {
        if (auto click = clickHost->GetComponent<GameFrame::ModelClick>()) click->needCheck = !on;
    }
}
}  // namespace

// Prepares the canvas first and registers last, because AddArrowMono asks the guide to play again
// and a step may then want this target. Active(false) in between drops the sorting override but
// leaves the layer name Top in place, so later Active calls have one flag to flip.
void GuideArrowTargetUI::Start() {
    isUserUIPos = static_cast<bool>(foucsPos);
    if (!addCanvas) {
        addCanvas = gameObject()->GetComponent<engine::UI::Canvas>();
        if (!addCanvas) addCanvas = gameObject()->AddComponent<engine::UI::Canvas>();
        addCanvas->overrideSorting = true;
        addCanvas->SetSortingLayerName("Top");
        raycaster = gameObject()->GetComponent<engine::UI::GraphicRaycaster>();
        if (!raycaster) raycaster = gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
    } else {
        addCanvas->overrideSorting = true;
        addCanvas->SetSortingLayerName("Top");
    }
    Active(false);
    if (id != -1) {
        GuideSystem::I().AddArrowMono(this, SelfRef<engine::Behaviour>());
        registered_ = true;
    }
}

void GuideArrowTargetUI::OnDestroy() {
    isDestroy = true;
    // HasInstance is asked before I(), so a target destroyed after the guide system does not reach
    // for it.
    if (registered_ && GameFrame::AppSetting::MineGameName() == kGame && GuideSystem::HasInstance()) {
        GuideSystem::I().RemoveArrowMono(this);
    }
}

engine::Ref<engine::GameObject> GuideArrowTargetUI::Target() const {
    return target ? target->gameObject() : gameObject();
}

engine::Vector2 GuideArrowTargetUI::ScreenPos() const {
    // Converted anew at each call, so a caller that samples it over several frames sees the
    // element move.
    if (isUserUIPos && foucsPos) return engine::UI::RectTransformUtility::WorldToScreenPoint(foucsPos->position());
    return screenPos;
}

void GuideArrowTargetUI::RemapReferences(const engine::CloneMap& map) {
    target = map.Remap(target);
    foucsPos = map.Remap(foucsPos);
    addCanvas = map.Remap(addCanvas);
    raycaster = map.Remap(raycaster);
    outLineObj = map.Remap(outLineObj);
}

void GuideArrowTargetUI::Active(bool on) {
    if (addCanvas) addCanvas->overrideSorting = on;
    if (on) {
        // The target's own id is the key into the guide table here: the outline flashes when the
        // row with that number ends on a touch anywhere.
        if (!GuideSystem::I().IsAllOver() && EndsOnTouch(id)) StartCoroutine(OutLine());
    } else if (outLineObj) {
        engine::Object::Destroy(outLineObj);
        outLineObj = {};
    }
}

engine::Routine GuideArrowTargetUI::OutLine() {
    if (outLineObj) engine::Object::Destroy(outLineObj);
    auto outline = engine::GameObject::CreateUI("tempOutLine");
    outline->SetActive(false);
    auto image = outline->AddComponent<engine::UI::Image>();
    // A frame over the target: presses go through it to the target.
    image->raycastTarget = false;
    GameFrame::UIExtension::SetSprite(image, "UIOutLine", "Guide", false);
    image->type = engine::UI::Image::Type::Sliced;
    image->SetColor(kYellow);
    outline->transform()->SetParent(transform(), false);
    if (auto rect = outline->GetComponent<engine::RectTransform>()) {
        // Anchors from 0 to 1 with zero offsets stretch the frame over the whole target, whatever
        // its size.
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    outLineObj = outline;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    // During the two frames Active(false) may have destroyed the frame and cleared outLineObj, or
    // a newer run may have stored its own. Either way this run stops before it touches the image.
    if (!outline || outLineObj != outline) co_return;
    outline->SetActive(true);
    image->SetColor(engine::Color(kYellow.r, kYellow.g, kYellow.b, 0.0f));
    const engine::Color clear(kYellow.r, kYellow.g, kYellow.b, 0.0f);
    engine::Sequence flash = engine::Sequence::Create();
    // Starting from alpha 0, four fades of 0.6 s make two flashes in 2.4 s; then the frame is
    // destroyed, unless Active(false) did so earlier.
    flash.Append(engine::Tween::ColorTo(image, kYellow, 0.6f))
        .Append(engine::Tween::ColorTo(image, clear, 0.6f))
        .Append(engine::Tween::ColorTo(image, kYellow, 0.6f))
        .Append(engine::Tween::ColorTo(image, clear, 0.6f));
    flash.SetTarget(outline);
    flash.OnComplete([outline] {
        if (outline) engine::Object::Destroy(outline);
    });
}

void GuideArrowTarget3D::Start() {
    if (id != -1) {
        GuideSystem::I().AddArrowMono(this, SelfRef<engine::Behaviour>());
        registered_ = true;
    }
}

void GuideArrowTarget3D::OnDestroy() {
    if (registered_ && GameFrame::GlobalData::MineAppName == kGame && GuideSystem::HasInstance()) {
        GuideSystem::I().RemoveArrowMono(this);
    }
}

engine::Ref<engine::GameObject> GuideArrowTarget3D::Target() const {
    return target ? target->gameObject() : gameObject();
}

void GuideArrowTarget3D::Active(bool on) {
    // Until the hook is installed it tests false and the request has no effect.
    if (showStallGuide) showStallGuide(gameObject(), on);
}

void GuideArrowPlaneTarget3D::Active(bool on) { PlaneControl::I().ShowGuide(on); }

void GuideArrowRebuildTarget3D::Active(bool on) {
    Lift(gameObject()->GetComponent<engine::SpriteRenderer>(), gameObject(), on);
}

void GuideArrowPeopleTarget3D::Active(bool on) {
    // The renderer is searched for among the children too, but the click component is expected on
    // this object itself.
    Lift(gameObject()->GetComponentInChildren<engine::Renderer>(true), gameObject(), on);
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::GuideArrowTargetUI)
REFLECT_DEFINE(::Proj_Gearloft::GuideArrowTarget3D)
REFLECT_DEFINE(::Proj_Gearloft::GuideArrowPlaneTarget3D)
REFLECT_DEFINE(::Proj_Gearloft::GuideArrowRebuildTarget3D)
REFLECT_DEFINE(::Proj_Gearloft::GuideArrowPeopleTarget3D)
