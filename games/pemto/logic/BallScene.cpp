/*
 * Builds the ball table's scene in code: camera, light, walled table, line volume, target display
 * and launcher, plus an inactive ball model that outlives scene changes. Small helpers make the
 * boxes, spheres, captions and tool buttons, which the scene builder places from the table
 * constants and the configured table height and ball diameter. The launcher is assembled while
 * inactive, its references are filled in, BallControl receives the scene view, and activation
 * comes last. Object names and tags matter as much as shapes, because the ball code finds its
 * children by path and recognises contacts by tag.
 */
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture2D.h"
#include "framework/ui/widgets/UILangSource.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/PlaneView.h"
#include "games/pemto/logic/SkinObject.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/Text3D.h"
#include "games/pemto/logic/ToolBall.h"

namespace Proj_pemto::Ball {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The layer of the aiming surface, named as the project names it.
constexpr int kAimLayer = 13;

// A project that already defines the name keeps its own index. Otherwise the lookup is negative
// and the name is registered on kAimLayer, so callers get a usable layer either way.
int AimLayer() {
    int layer = engine::LayerMask::NameToLayer(GameDefine::special_collider_layerName);
    if (layer < 0) {
        engine::LayerMask::SetLayerName(kAimLayer, GameDefine::special_collider_layerName);
        layer = kAimLayer;
    }
    return layer;
}

// Makes a material per call, so ToolModels can put a texture on one sphere without changing the
// others.
Ref<engine::Material> Lit(const Color& c) {
    auto m = engine::Material::Create("Standard");
    m->SetColor(c);
    return m;
}

// A visible box: a cube mesh scaled to `size`, with a box collider of that size unless told not.
Ref<GameObject> Box(const std::string& name, const Ref<engine::Transform>& parent, const Vector3& localPos,
                    const Vector3& size, const Color& color, bool visible = true, bool collider = true) {
    // The root keeps scale 1 and carries the collider, while the cube mesh sits on a scaled child.
    // Objects parented to the root, such as a tool button's ball and captions, are therefore not
    // stretched by `size`.
    auto go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPos);
    if (collider) go->AddComponent<engine::BoxCollider>()->size = size;
    if (visible) {
        auto look = GameObject::Create(name + "_look", go->transform());
        look->transform()->SetLocalScale(size);
        look->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
        look->AddComponent<engine::MeshRenderer>()->sharedMaterials = {Lit(color)};
    }
    return go;
}

// Bakes the diameter into the vertices instead of the transform, which leaves the local scale at 1
// for callers to use, as the next ball does with 0.7. The sphere has a look only, with no collider
// or body.
Ref<GameObject> Sphere(const std::string& name, const Ref<engine::Transform>& parent, float diameter, const Color& color) {
    auto go = GameObject::Create(name, parent);
    auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Sphere);
    std::vector<Vector3> v = mesh->vertices();
    for (auto& p : v) p = p * diameter;
    // Uniform scaling leaves directions unchanged, so the normals are put back exactly as they
    // were read.
    auto n = mesh->normals();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {Lit(color)};
    return go;
}

// Returns the text component; a caller that needs the object itself takes gameObject() from it, as
// Build does for the target score.
Ref<Text3D> Text(const std::string& name, const Ref<engine::Transform>& parent, const Vector3& localPos,
                 const std::string& text, int size) {
    auto go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPos);
    auto t = go->AddComponent<Text3D>();
    t->SetFontSize(size);
    t->SetText(text);
    return t;
}

// The colour ball's picture: the four colours of its button in bands round the ball.
Ref<engine::Texture2D> RainbowPicture() {
    const Color bands[] = {Color(0.90f, 0.22f, 0.21f, 1), Color(1.0f, 0.78f, 0.34f, 1), Color(0.26f, 0.63f, 0.28f, 1),
                           Color(0.31f, 0.76f, 0.97f, 1)};
    auto tex = engine::Texture2D::Create(8, 2, true, "ColorBall");
    tex->wrapMode = engine::TextureWrapMode::Repeat;
    for (int x = 0; x < 8; ++x) {
        // Integer division gives each band two columns: x 0 and 1 take the first colour, x 6 and 7
        // the last. Both rows are the same, so the bands run pole to pole.
        for (int y = 0; y < 2; ++y) tex->SetPixel(x, y, bands[x / 2]);
    }
    return tex;
}

// The tool models of a ball: the colour ball and the explode ball, hidden.
void ToolModels(const Ref<engine::Transform>& parent, float d) {
    // The models are 2% larger than the ball, so a ball of diameter 2 gets models of 2.04 and the
    // surfaces do not coincide. BallView::SetUp finds these objects by name, so renaming one here
    // would leave its reference empty there.
    auto color = Sphere("ColorBall", parent, d * 1.02f, Color(1, 1, 1, 1));
    if (auto r = color->GetComponent<engine::MeshRenderer>(); r && !r->sharedMaterials.empty())
        r->sharedMaterials[0]->SetMainTexture(RainbowPicture());
    color->SetActive(false);
    Sphere("ExplodeBall", parent, d * 1.02f, Color(0.25f, 0.22f, 0.22f, 1))->SetActive(false);
}

// Builds a slab with a model ball on top and holders for the lock, price, count and video marks.
// The lock, price and video holders start hidden; the count holder starts active with an empty
// caption.
Ref<GameObject> ToolButton(const std::string& name, const Ref<engine::Transform>& parent, const Vector3& localPos,
                           const Color& color, int layer) {
    // No collider of its own: its SkinObject sizes one to the models when it starts.
    auto go = Box(name, parent, localPos, Vector3(2.4f, 0.6f, 2.4f), color, true, false);
    go->SetLayer(layer);
    // The ball has radius 0.7 and its centre is at 1.0, so its lowest point is at 0.3, exactly the
    // top face of the 0.6 high slab.
    auto obj = Sphere("obj", go->transform(), 1.4f, color);
    obj->transform()->SetLocalPosition(Vector3(0, 1.0f, 0));
    // The lock picture: a dark padlock body with its caption, drawn over the button's model.
    auto lock = GameObject::Create("imgLock", go->transform());
    // Scaling makes the body 0.6 deep around z -0.2, so its front is at -0.5. The caption at -0.6
    // stays just in front of it, on the camera's side.
    auto lockBody = Sphere("imgLock_look", lock->transform(), 1.2f, Color(0.12f, 0.12f, 0.15f, 1));
    lockBody->transform()->SetLocalPosition(Vector3(0, 1.9f, -0.2f));
    lockBody->transform()->SetLocalScale(Vector3(1, 0.8f, 0.5f));
    Text("textLock", lock->transform(), Vector3(0, 1.9f, -0.6f), GameFrame::UILangSource::Get("RWM.View.Lock"), 45);
    lock->SetActive(false);
    auto pay = GameObject::Create("objPay", go->transform());
    Text("textPay", pay->transform(), Vector3(0, 0.5f, -1.6f), "", 45);
    pay->SetActive(false);
    auto count = GameObject::Create("objCount", go->transform());
    Text("textCount", count->transform(), Vector3(0.9f, 1.8f, 0), "", 45);
    // The video icon: a red play badge beside the model.
    auto ad = GameObject::Create("objAdPat", go->transform());
    // The flattened badge is 0.36 deep and its front is at z -0.78, which leaves the play sign at
    // -0.9 clear of it.
    auto badge = Sphere("imgVideo", ad->transform(), 0.9f, Color(0.85f, 0.15f, 0.15f, 1));
    badge->transform()->SetLocalPosition(Vector3(0.9f, 1.6f, -0.6f));
    badge->transform()->SetLocalScale(Vector3(1, 0.7f, 0.4f));
    Text("textVideo", ad->transform(), Vector3(0.9f, 1.6f, -0.9f), "▶", 40);
    ad->SetActive(false);
    return go;
}

}  // namespace

// Makes the ball model with its components and child holders, but no mesh, material or position;
// BallView::Init supplies those later from the ball's id.
Ref<GameObject> BallScene::CreateBallModel() {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    const float d = static_cast<float>(s.ball_R);
    auto go = GameObject::Create("RWM_qiu");
    // Deactivated before the components are added, so the model does not take part in physics or
    // run BallView itself.
    go->SetActive(false);
    engine::Object::DontDestroyOnLoad(go);
    // BallView::OnContact ignores objects without this tag, so balls would stop reacting to one
    // another if it changed.
    go->SetTag("Player");
    // The radius is for scale 1; InitArt resizes the ball through its transform, and the collider
    // follows. The mass below is likewise a starting value, replaced by InitArt for scales above
    // 1.
    go->AddComponent<engine::SphereCollider>()->radius = d * 0.5f;
    go->AddComponent<engine::Rigidbody>()->mass = 0.1f;
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    // The names objToolEffect and objPointTexts are the paths that BallView::SetUp searches for,
    // and they must be direct children of the ball.
    auto tools = GameObject::Create("objToolEffect", go->transform());
    ToolModels(tools->transform(), d);
    GameObject::Create("objPointTexts", go->transform());
    go->AddComponent<BallView>();
    return go;
}

// Creates the whole scene and returns the launcher's view. The launcher's references point at
// objects made earlier in this method, so the creation order matters.
Ref<BallLauncherView> BallScene::Build() {
    const SettingConfig& s = ConfigMgr::Instance().settingConfig;
    const float top = static_cast<float>(s.tablePlane_Pos_Z);
    const float d = static_cast<float>(s.ball_R);
    const int aim = AimLayer();
    const float hw = BallControl::kTableHalfWidth;
    const float nearZ = BallControl::kTableNearZ, farZ = BallControl::kTableFarZ;
    const float length = farZ - nearZ;
    // The table object stands at this midpoint, so its children use a local z of 0 to span the
    // full length. With nearZ -9 and farZ 31, length is 40 and midZ is 11.
    const float midZ = (farZ + nearZ) * 0.5f;

    auto camGo = GameObject::Create("tableCamera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(Vector3(0, 30, -24));
    // The position must be set first, since the direction to look in is worked out from it.
    camGo->transform()->LookAt(Vector3(0, 0, 6));
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.16f, 0.18f, 0.24f, 1);
    // The tool-guide mask: the camera's first child, a dimming pane just in front of it.
    auto mask = GameObject::Create("objToolGuideMask", camGo->transform());
    mask->transform()->SetLocalPosition(Vector3(0, 0, 2));
    mask->transform()->SetLocalScale(Vector3(6, 10, 0.01f));
    mask->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    auto dim = engine::Material::Create("Unlit/Color");
    dim->SetColor(Color(0, 0, 0, 0.55f));
    mask->AddComponent<engine::MeshRenderer>()->sharedMaterials = {dim};
    mask->SetActive(false);

    auto lightGo = GameObject::Create("Directional Light");
    lightGo->transform()->SetRotation(engine::Quaternion::Euler(55, -30, 0));
    auto light = lightGo->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;

    // The table: surface, border and picture under the table skin's holder; its length follows
    // the table-length rows (row 0 is the table as built).
    auto sceneView = GameObject::Create("GameSceneView");
    auto pat = GameObject::Create("table_pat", sceneView->transform());
    auto table = GameObject::Create("objTable", pat->transform());
    table->transform()->SetPosition(Vector3(0, 0, midZ));
    // The slab is 1 thick and centred half a unit below `top`, so its upper face lies at `top`.
    // The extra 2 in width carries it under both side walls.
    auto plane = Box("table_plane", table->transform(), Vector3(0, top - 0.5f, 0), Vector3(2 * hw + 2, 1, length),
                     Color(0.30f, 0.55f, 0.42f, 1));
    plane->SetLayer(aim);
    plane->AddComponent<PlaneView>();
    auto border = GameObject::Create("Table_border", table->transform());
    const Color wood(0.55f, 0.38f, 0.24f, 1);
    // Walls are 1 thick and centred half a unit outside the table's half width, so their inner
    // faces stand at exactly -hw and hw. They rise from `top` to `top` + 6.
    Box("Table_border_L", border->transform(), Vector3(-hw - 0.5f, top + 3, 0), Vector3(1, 6, length), wood);
    Box("Table_border_R", border->transform(), Vector3(hw + 0.5f, top + 3, 0), Vector3(1, 6, length), wood);
    // midZ is subtracted because the border hangs under the table object. In world space the
    // centre is farZ + 0.5 and the inner face is at farZ.
    Box("Table_border_F", border->transform(), Vector3(0, top + 3, farZ + 0.5f - midZ), Vector3(2 * hw + 2, 6, 1), wood);
    auto picture = GameObject::Create("table_picture", pat->transform());
    // Raised 0.02 above the surface so the two do not flicker through each other; the rotation
    // below lays the upright sprite flat.
    picture->transform()->SetPosition(Vector3(0, top + 0.02f, 10));
    picture->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    picture->transform()->SetLocalScale(Vector3(3, 3, 3));
    picture->AddComponent<engine::SpriteRenderer>();
    // The line volume near the launcher: a ball inside it has not crossed the line.
    auto line = Box("objLine", sceneView->transform(), Vector3(0, top + 1.5f, (nearZ - 1.0f) * 0.5f),
                    Vector3(2 * hw, 3, -1.0f - nearZ), Color::white(), false);
    // As a trigger it reports balls without stopping them, and Tag4 is what BallView::LineTouch
    // looks for.
    line->GetComponent<engine::BoxCollider>()->isTrigger = true;
    line->SetTag("Tag4");
    // Taps pass through the line volume to the buttons and the table under it.
    line->SetLayer(engine::LayerMask::kIgnoreRaycastLayer);
    // Marks the volume's far edge at z -1 and has no collider, so balls roll over it unhindered.
    Box("objLine_mark", sceneView->transform(), Vector3(0, top + 0.01f, -1.0f), Vector3(2 * hw, 0.02f, 0.15f),
        Color(0.95f, 0.3f, 0.3f, 1), true, false);

    // The target display at the far end.
    auto floor = Box("targetBall_Floor", nullptr, Vector3(0, top + 1, farZ + 5), Vector3(6, 2, 6), Color(0.4f, 0.4f, 0.5f, 1));
    auto target = Sphere("targetBall", floor->transform(), d * 1.5f, Color::white());
    target->transform()->SetLocalPosition(Vector3(0, 3, 0));
    auto targetText = Text("textTargetScore", target->transform(), Vector3(0, d, 0), "", 140)->gameObject();

    // The launcher, made inactive so its references are in place before it wakes.
    auto launcherGo = GameObject::Create("BallLauncherView");
    launcherGo->SetActive(false);
    launcherGo->transform()->SetPosition(Vector3(0, 0, BallControl::kLauncherZ));
    // The loaded and next balls are display spheres without a body or collider.
    auto loaded = Sphere("ballLaunch", launcherGo->transform(), d, Color::white());
    GameObject::Create("ObjPointTexts", loaded->transform());
    ToolModels(loaded->transform(), d);
    auto next = Sphere("nextBall", launcherGo->transform(), d, Color::white());
    // At scale 0.7 the radius is 0.35 of d, so this height rests the ball on the table: for d 2,
    // its centre is 0.7 above `top`.
    next->transform()->SetLocalPosition(Vector3(6, top + d * 0.35f, -1.5f));
    next->transform()->SetLocalScale(Vector3(0.7f, 0.7f, 0.7f));
    GameObject::Create("ObjPointTexts", next->transform());
    auto countPos = GameObject::Create("textLaunchCountPos", launcherGo->transform());
    Text("textLaunchCount", countPos->transform(), Vector3(0, top + 0.5f, -1.5f), "x00", 80);
    auto guide = GameObject::Create("objGuidePat", launcherGo->transform());
    Text("textGuide", guide->transform(), Vector3(0, top + 0.5f, 3.5f), "", 80);
    auto tool = GameObject::Create("objTool", launcherGo->transform());
    auto skinBtn = ToolButton("objToolSkin", tool->transform(), Vector3(-7.5f, top + 0.3f, -1.5f), Color(0.9f, 0.9f, 0.3f, 1), aim);
    // The caption stands under the button's front edge, on the dark beyond the table, not on
    // the button's light face.
    Text("textSkinBall", skinBtn->transform(), Vector3(0, -0.2f, -1.8f), "", 50);
    auto nextCaption = Text("objToolNext", tool->transform(), Vector3(6, top + 0.2f, -3.3f), "", 50);
    auto color = ToolButton("objToolColor", tool->transform(), Vector3(-7.5f, top + 0.3f, 2.5f), Color(0.95f, 0.55f, 0.95f, 1), aim);
    auto brake = ToolButton("objToolBrake", tool->transform(), Vector3(7.5f, top + 0.3f, 2.5f), Color(0.3f, 0.3f, 0.3f, 1), aim);
    GameObject::Create("ImgFinger", brake->transform())->SetActive(false);
    // Added once the buttons have their models, because SkinObject sizes its collider to them. The
    // launcher is still inactive, so BallType is set before the components wake.
    skinBtn->AddComponent<SkinObject>();
    color->AddComponent<SkinObject>()->BallType = BallType::ColorBall;
    brake->AddComponent<SkinObject>()->BallType = BallType::ExplodeBall;
    auto lineGo = GameObject::Create("aimLine", launcherGo->transform());
    auto aimLine = lineGo->AddComponent<engine::LineRenderer>();
    // Two points make one straight segment, which narrows from 0.2 to 0.05 and fades towards its
    // far end.
    aimLine->SetPositionCount(2);
    aimLine->style.SetWidths(0.2f, 0.05f);
    aimLine->style.SetColors(Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.1f));
    aimLine->sharedMaterials = {engine::Material::Create("Unlit/Color")};

    auto view = launcherGo->AddComponent<BallLauncherView>();
    view->targetBall_Floor = floor;
    view->targetBall = target;
    view->textTargetScore = targetText;
    view->tableCamera = cam;
    view->ballLaunch = loaded;
    view->nextBall = next;
    view->textLaunchCountPos = countPos;
    view->objGuidePat = guide;
    view->objTool = tool;
    view->objToolSkin = skinBtn;
    view->objToolNext = nextCaption->gameObject();
    view->objToolColor = color;
    view->objToolBrake = brake;
    view->guideCamra = GameObject::Create("guideCamra");
    view->guideMask = GameObject::Create("guideMask");
    view->guideFinger = GameObject::Create("guideFinger");
    view->lineRenderer = aimLine;
    // Comes before activation so that BallControl already holds the scene view when the launcher
    // wakes. Without a BallControl the scene is still built and this step is skipped.
    if (BallControl::HasInstance()) BallControl::I().InitGameSceneView(sceneView);
    launcherGo->SetActive(true);
    return view;
}

// Only stores a callback under the scene's name. Build runs when the scene manager calls it, and
// the returned view is not needed there.
void BallScene::Register() {
    engine::SceneManager::RegisterScene(SceneName, [](engine::Scene&) { Build(); });
}

}  // namespace Proj_pemto::Ball
