#include "games/gearloft/world/stall/FactoryScene.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/stall/Stall.h"
#include "games/gearloft/world/stall/StallitemView.h"

namespace Proj_Gearloft {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// The seat a stall shows until its view sets the picture of its state ("seat1"/"seat2" of
// "PublicScene"). Its name is none of the atlas': the view skips loading a picture the seat
// already shows, which it tells by the sprite's name.
Ref<engine::Sprite> WhiteSprite() {
    auto tex = engine::Texture2D::Create(4, 4, true, "seat");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color::white());
    return engine::Sprite::Create(tex, engine::Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), "seatStandIn", 4.0f);
}

Ref<GameObject> Ui(const std::string& name, const Ref<GameObject>& parent, Vector2 pos, Vector2 size) {
    auto go = GameObject::CreateUI(name, parent->transform());
    auto rect = go->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return go;
}

Ref<engine::UI::Image> Panel(const std::string& name, const Ref<GameObject>& parent, Vector2 pos, Vector2 size, Color color) {
    auto go = Ui(name, parent, pos, size);
    auto image = go->AddComponent<engine::UI::Image>();
    image->SetColor(color);
    return image;
}

Ref<engine::UI::Text> Label(const std::string& name, const Ref<GameObject>& parent, Vector2 pos, Vector2 size, int fontSize,
                            const std::string& text, Color color = Color::white()) {
    auto go = Ui(name, parent, pos, size);
    auto label = go->AddComponent<engine::UI::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::UI::TextAnchor::MiddleCenter;
    label->SetColor(color);
    label->SetText(text);
    return label;
}

void BuildStallView(const Ref<GameObject>& stall, int id) {
    auto view = GameObject::CreateUI("StallView", stall->transform());
    auto canvas = view->AddComponent<engine::UI::Canvas>();
    canvas->renderMode = engine::UI::RenderMode::WorldSpace;
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("UIWindow");
    canvas->sortingOrder = 2;
    // Placed once the canvas is in the world: a new canvas starts as a screen canvas, which
    // spreads its object over the screen.
    auto rect = view->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({280, 200});
    rect->SetLocalRotation(engine::Quaternion::identity());
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    rect->SetLocalPosition({0, 0, -0.1f});

    // The seat's picture shows the state (the padlock of a locked seat, the awning of an open
    // one); the panels only label it: on the road along its front the price of a locked seat
    // once the one before is open, or of a seat that can be opened, whose bay shows a "+".
    auto locked = Ui("unLockObj", view, {0, 0}, {280, 200});
    Panel("costBg", locked, {0, -86}, {210, 40}, Color(0.1f, 0.1f, 0.12f, 0.85f));
    Label("unLockCost", locked, {0, -86}, {200, 40}, 34, "0", Color(1, 0.85f, 0.3f, 1));

    auto open = Ui("unSelectedObj", view, {0, 0}, {280, 200});
    Panel("openBg", open, {0, -4}, {64, 64}, Color(0.26f, 0.63f, 0.28f, 0.95f));
    Label("openMark", open, {0, -4}, {64, 64}, 64, "+", Color::white());
    Panel("costBg", open, {0, -86}, {210, 40}, Color(0.1f, 0.1f, 0.12f, 0.85f));
    Label("unSelectCost", open, {0, -86}, {200, 40}, 34, "0", Color(1, 0.9f, 0.4f, 1));
    open->SetActive(false);

    auto selected = Ui("selectedObj", view, {0, 0}, {280, 200});
    auto barBg = Panel("prgressBg", selected, {0, -80}, {240, 22}, Color(0.1f, 0.1f, 0.1f, 0.8f))->gameObject();
    auto bar = Panel("progress", barBg, {0, 0}, {236, 18}, Color(0.3f, 0.85f, 0.35f, 1));
    bar->type = engine::UI::Image::Type::Filled;
    bar->fillMethod = engine::UI::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    auto loop = Panel("progressLoop", barBg, {0, 0}, {236, 18}, Color(0.35f, 0.7f, 1, 1))->gameObject();
    loop->SetActive(false);
    auto bubble = Panel("goldBk", selected, {0, 70}, {200, 50}, Color(0.1f, 0.1f, 0.1f, 0.7f))->gameObject();
    auto amount = Label("selectNumTxt", bubble, {10, 0}, {170, 46}, 30, "0", Color(1, 0.85f, 0.2f, 1))->gameObject();
    Panel("selectIcon", amount, {-95, 0}, {30, 30}, Color(1, 0.8f, 0.1f, 1));
    bubble->SetActive(false);
    selected->SetActive(false);

    auto levelUp = Ui("levelUp", view, {0, 0}, {280, 200});
    auto bg = Panel("bg", levelUp, {0, 0}, {270, 190}, Color(0.05f, 0.1f, 0.25f, 0.85f))->gameObject();
    auto levelBg = Ui("levelBg", bg, {-100, 65}, {60, 50});
    auto markBg = Panel("markBg", levelBg, {0, 0}, {50, 44}, Color(0.9f, 0.6f, 0.1f, 1))->gameObject();
    Label("markTxt", markBg, {0, 0}, {50, 44}, 28, std::to_string(id));
    Label("level", bg, {20, 65}, {180, 44}, 30, "Lv.1");
    Label("cost", bg, {0, 5}, {250, 44}, 30, "0", Color(1, 0.85f, 0.2f, 1));
    auto tierBg = Panel("SpeedUpProgress", bg, {0, -60}, {230, 20}, Color(0.15f, 0.15f, 0.15f, 1))->gameObject();
    auto tier = Panel("progress", tierBg, {0, 0}, {226, 16}, Color(1, 0.55f, 0.15f, 1));
    tier->type = engine::UI::Image::Type::Filled;
    tier->fillMethod = engine::UI::Image::FillMethod::Horizontal;
    tier->SetFillAmount(0);
    levelUp->SetActive(false);
}

// The stalls the tutorial points at carry its arrow target, under the arrow id of the stall.
// The tutorial lives above the floor, so the component is added by its registered name; without
// it (the floor on its own) the stall simply has none.
constexpr int32_t kArrowStalls[] = {1, 2};
constexpr const char* kArrowTarget = "Proj_Gearloft.GuideArrowTarget3D";
// Half the floor's width the camera shows at the least: the outer seats' centres lie 3.3 from
// the middle and their edges 4.8, and the side buttons take the outer sixth of each side; the
// map model's buildings, relocation sign and airport stand between them.
constexpr float kFloorHalfWidth = 7.2f;

void AddArrowTarget(const Ref<GameObject>& stall, int32_t id) {
    if (!engine::ComponentRegistry::IsRegistered(kArrowTarget)) return;
    Ref<engine::Component> target = engine::ComponentRegistry::Add(*stall, kArrowTarget);
    const engine::TypeInfo* type = target ? engine::RuntimeTypeOf(*target) : nullptr;
    const engine::FieldInfo* field = type ? type->FindField("id") : nullptr;
    if (!field) return;
    engine::ValueFromJson(field->Value(), engine::Json(id), field->Address(const_cast<void*>(engine::MostDerived(target.get()))));
}

}  // namespace

void BuildFactoryScene() {
    auto cameraObj = GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    auto camera = cameraObj->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The three columns of seats and the map's buildings fit between the side buttons; a tall
    // screen shows more floor above and below.
    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                             : 1.0f;
    camera->orthographicSize = std::max(kFloorHalfWidth, kFloorHalfWidth / aspect);
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.36f, 0.54f, 0.23f, 1);
    camera->farClipPlane = 200;
    // In front of everything on the floor, also what the tutorial lifts towards the viewer
    // (the relocation sign comes to a depth of -8.25).
    cameraObj->transform()->SetPosition(engine::Vector3(0, 0, -20));
    GameObject::Create("GameScene");

    auto seat = WhiteSprite();
    auto base = GameObject::Create("StallBase");
    int index = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicStall) {
        if (!row) continue;
        const int col = index % 3, line = index / 3;
        auto stall = GameObject::Create("Stall" + std::to_string(row->id), base->transform());
        stall->transform()->SetLocalPosition({-3.3f + 3.3f * static_cast<float>(col), 2.2f - 2.6f * static_cast<float>(line), 43.8f});
        auto render = stall->AddComponent<engine::SpriteRenderer>();
        render->sprite = seat;
        render->drawMode = engine::SpriteDrawMode::Sliced;
        render->size = {3.0f, 2.2f};
        // The seat's own picture ("seat1"/"seat2" of "PublicScene") tells its state; no tint.
        render->color = Color::white();
        render->SetSortingLayerName("UIWindow");
        auto collider = stall->AddComponent<engine::BoxCollider>();
        collider->size = {3.0f, 2.2f, 0.5f};
        BuildStallView(stall, row->id);
        stall->AddComponent<Stall>();
        for (int32_t arrowStall : kArrowStalls) {
            if (arrowStall == row->id) AddArrowTarget(stall, row->id);
        }
        ++index;
    }
    GameObject::Create("StartPoint")->transform()->SetPosition({-3.3f, -5.0f, 43.8f});
    GameObject::Create("EndPoint")->transform()->SetPosition({9.0f, -5.0f, 43.8f});
}

}  // namespace Proj_Gearloft
