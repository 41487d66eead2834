// The factory floor as each of the seven maps draws it: every object of the map model shows a
// picture of its own, and where the picture is drawn a tap reaches the object (its collider is
// the first the camera's ray meets there, and no window element lies over it), on both phone
// sizes. The supply plane is checked as it waits at the airport, turned as its flight turns it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/map/MapManager.h"
#include "games/gearloft/world/plane/PlaneStates.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

// A floor object: the renderer that draws it and the collider that takes its taps (none for the
// airport, which is only drawn).
struct FloorObject {
    std::string name;
    engine::Ref<engine::SpriteRenderer> picture;
    engine::Ref<engine::BoxCollider> collider;
};

// Points of a drawn picture, in screen pixels: its opaque texels on a grid, and a ring of points
// just outside its edges.
struct Samples {
    std::vector<engine::Vector2> opaque;
    std::vector<engine::Vector2> around;
};

class FloorPicturesTest : public FloorTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // A player with every entry of the floor: their modules are open.
    static void OpenTheFloor() {
        for (int32_t module : {Module::ModuleOpenConst::plane, Module::ModuleOpenConst::Sell, Module::ModuleOpenConst::CarShow,
                               Module::ModuleOpenConst::Removal, Module::ModuleOpenConst::Port}) {
            Module::ModuleOpenControl::I().GetModuleData(module)->state = Module::ModuleState::Open;
            MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, module));
        }
    }
    // The map in use changed as the relocation window changes it, and its model built.
    void UseMap(int32_t id) {
        auto& maps = MapControl::I();
        if (maps.UseMapId() == id && maps.map) return;
        maps.mapManager->data.UsedMapId = id;
        ASSERT_TRUE(maps.SelectMap());
        ASSERT_TRUE(StepUntil([&] { return !maps.IsInRebuild && maps.map; }, 600)) << "map " << id << " was never built";
        StepFrames(5);
    }
    static engine::Ref<engine::GameObject> Below(const std::string& path) {
        auto map = MapControl::I().map;
        auto t = map ? map->transform()->Find(path) : engine::Ref<engine::Transform>();
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    static std::vector<FloorObject> Objects() {
        std::vector<FloorObject> out;
        for (const char* name : {"Stell", "CarShow", "Port", "Removal"}) {
            auto go = Below(name);
            out.push_back({name, go ? go->GetComponent<engine::SpriteRenderer>() : nullptr,
                           go ? go->GetComponent<engine::BoxCollider>() : nullptr});
        }
        auto airport = Below("Airport");
        out.push_back({"Airport", airport ? airport->GetComponent<engine::SpriteRenderer>() : nullptr, nullptr});
        auto plane = Below("Plane/fj_1");
        out.push_back({"Plane/fj_1", plane ? plane->GetComponentInChildren<engine::SpriteRenderer>() : nullptr,
                       plane ? plane->GetComponent<engine::BoxCollider>() : nullptr});
        return out;
    }
    static engine::Vector2 OnScreen(const engine::SpriteRenderer& r, float u, float v) {
        const auto& sprite = *r.sprite;
        const engine::Vector2 size = r.drawnSize();
        const engine::Vector3 local((u - sprite.pivot().x) * size.x, (v - sprite.pivot().y) * size.y, 0);
        const engine::Vector3 world = r.transform()->localToWorldMatrix().MultiplyPoint3x4(local);
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static Samples Sample(const engine::SpriteRenderer& r) {
        Samples s;
        const auto& sprite = *r.sprite;
        const engine::Rect rect = sprite.rect();
        constexpr int kCols = 16, kRows = 12;
        for (int i = 0; i < kCols; ++i) {
            for (int j = 0; j < kRows; ++j) {
                const float u = (static_cast<float>(i) + 0.5f) / kCols, v = (static_cast<float>(j) + 0.5f) / kRows;
                const engine::Color texel = sprite.texture()->GetPixel(static_cast<int>(rect.x + u * rect.width),
                                                                       static_cast<int>(rect.y + v * rect.height));
                if (texel.a >= 0.5f) s.opaque.push_back(OnScreen(r, u, v));
            }
        }
        // A tenth of a unit outside each edge, in picture fractions.
        const engine::Vector2 size = r.drawnSize();
        const float du = 0.1f / size.x, dv = 0.1f / size.y;
        for (int k = 0; k <= 10; ++k) {
            const float t = static_cast<float>(k) / 10;
            s.around.push_back(OnScreen(r, t, -dv));
            s.around.push_back(OnScreen(r, t, 1 + dv));
            s.around.push_back(OnScreen(r, -du, t));
            s.around.push_back(OnScreen(r, 1 + du, t));
        }
        return s;
    }
    static engine::Ref<engine::Collider> FirstHit(const engine::Vector2& at) {
        engine::RaycastHit hit;
        auto camera = engine::Camera::main();
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(at.x, at.y, 0)), hit, 1000.0f)) return {};
        return hit.collider;
    }
    static bool UnderWindows(const engine::Vector2& at) {
        std::vector<engine::UI::RaycastResult> hits;
        if (auto* es = engine::UI::EventSystem::current()) es->RaycastAll(at, hits);
        return !hits.empty();
    }
};

TEST_P(FloorPicturesTest, EachMapDrawsItsObjectsWhereTheyTakeTaps) {
    engine::Screen::SetResolution(GetParam().first, GetParam().second);
    EnterFloor();
    FinishTutorial();
    OpenTheFloor();
    StepFrames(5);
    std::set<std::string> pictures;
    for (int32_t id = 1; id <= 7; ++id) {
        SCOPED_TRACE("map " + std::to_string(id));
        ASSERT_NO_FATAL_FAILURE(UseMap(id));
        // The plane waits at the airport for its next flight, turned as the flight's first state
        // turns it.
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<PlaneReadyState*>(PlaneControl::I().fsmState()) != nullptr; }, 60));
        auto ground = Below("ground");
        ASSERT_TRUE(ground);
        auto floor = ground->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(floor && floor->sprite) << "the ground draws nothing";
        EXPECT_TRUE(pictures.insert(floor->sprite->name()).second) << "map " << id << "'s ground is another map's";
        // The ground covers what the camera shows.
        const engine::Bounds shown = floor->bounds();
        const float halfHeight = engine::Camera::main()->orthographicSize;
        const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        EXPECT_TRUE(shown.min().x <= -halfWidth && shown.max().x >= halfWidth && shown.min().y <= -halfHeight &&
                    shown.max().y >= halfHeight);

        std::map<std::string, std::string> drawnBy;
        for (const FloorObject& object : Objects()) {
            SCOPED_TRACE(object.name);
            ASSERT_TRUE(object.picture && object.picture->sprite) << "draws nothing";
            ASSERT_TRUE(object.picture->gameObject()->activeInHierarchy());
            EXPECT_TRUE(drawnBy.emplace(object.picture->sprite->name(), object.name).second)
                << "draws the picture of " << drawnBy[object.picture->sprite->name()];
            const Samples s = Sample(*object.picture);
            ASSERT_GT(s.opaque.size(), 60u) << "its picture is mostly empty";
            if (!object.collider) continue;
            int reached = 0, covered = 0;
            for (const auto& at : s.opaque) {
                if (FirstHit(at).get() != object.collider.get()) continue;
                ++reached;
                covered += !UnderWindows(at);
            }
            // A texel at the picture's ragged edge may lie off a straight-edged box.
            EXPECT_GE(reached, static_cast<int>(s.opaque.size() * 0.95)) << reached << " of " << s.opaque.size()
                                                                           << " points of the picture reach it";
            EXPECT_GE(covered, static_cast<int>(s.opaque.size() * 0.95))
                << covered << " of " << s.opaque.size() << " points of the picture reach it with no window element over them";
            int beside = 0;
            for (const auto& at : s.around) beside += FirstHit(at).get() == object.collider.get();
            EXPECT_EQ(beside, 0) << "its collider reaches beyond its picture";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FloorPicturesTest,
                         ::testing::Values(std::pair<int, int>{720, 1280}, std::pair<int, int>{1080, 2160}));

}  // namespace
}  // namespace Proj_Gearloft::testing
