/*
 * Checks the components that put things in a scene, along with the meshes, materials and shaders
 * they use. Renderers and mesh filters share an asset until a caller asks for its own copy, and
 * several tests pin down when that copy is made. Trails and particles change as frames pass, so
 * their tests step the engine by 0.1 s at a time and work out the expected counts from that step.
 * Bad input is expected to leave an empty result, a null or a logged error rather than stop the
 * program.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/Shader.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/ui/SortingLayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class RenderComponentsTest : public testing::EngineTest {};

TEST_F(RenderComponentsTest, MaterialInstanceIsMadeOnFirstAccessOnly) {
    auto shared = Material::Create("Standard");
    shared->SetName("Lit");
    auto a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call to material() copies the shared material and keeps the copy for this
    // renderer, so the colour set on it below reaches neither the shared material nor B.
    auto own = a->material();
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(own->name(), "Lit (Instance)");
    EXPECT_EQ(a->material().get(), own.get());  // not copied twice
    own->SetColor("_Color", Color::red());
    // The shared material never had this colour set, and a colour that is not set reads as clear.
    EXPECT_EQ(shared->GetColor("_Color"), Color::clear());
    EXPECT_EQ(b->sharedMaterial().get(), shared.get());
    // Assigning a shared material drops the renderer's own instance, even when it is the same
    // material as before, so the next material() call makes a new copy.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->material().get(), own.get());
    // A copied renderer does not claim the original's instance as its own.
    auto copy = GameObject::Instantiate(a->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_NE(copy->material().get(), a->material().get());

    SortingLayer::SetLayers({"Default", "Top"});
    b->SetSortingLayerName("Top");
    EXPECT_EQ(b->sortingLayerName(), "Top");
}

TEST_F(RenderComponentsTest, MeshesAndBounds) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // The quad is flat in z and the plane is flat in y, so their bounds have a zero side. The
    // cylinder and capsule are 2 units high.
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Plane, {10, 0, 10}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}}};
    for (const auto& c : cases) {
        auto m = Mesh::CreatePrimitive(c.type);
        SCOPED_TRACE(m->name());
        EXPECT_NEAR(m->bounds().size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(m->bounds().size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(m->bounds().size().z, c.size.z, 1e-3f);
        EXPECT_EQ(m->normals().size(), m->vertices().size());
        EXPECT_EQ(m->triangles().size() % 3, 0u);
        // Every triangle faces out of the centre: its normal agrees with the direction to it.
        const auto& v = m->vertices();
        const auto& t = m->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 a = v[t[i]], b = v[t[i + 1]], cc = v[t[i + 2]];
            // The edge to the third corner comes first, which fixes the winding the meshes must
            // use. With the two edges swapped, n would point the other way and the checks below
            // would fail.
            Vector3 n = Vector3::Cross(cc - a, b - a);
            Vector3 centre = (a + b + cc) * (1.0f / 3.0f);
            // Triangles with almost no area have no usable normal, and one centred on the origin
            // has no outward direction, so both are skipped.
            if (n.sqrMagnitude() < 1e-12f || centre.sqrMagnitude() < 1e-6f) continue;
            // Flat meshes lie in a plane through the origin, where the direction to a triangle's
            // centre is at right angles to its normal and the dot product would be 0. They are
            // compared with the stored normal instead. The centre test works for the solid shapes
            // because they are convex and surround the origin.
            if (c.type == PrimitiveType::Plane || c.type == PrimitiveType::Quad) {
                EXPECT_GT(Vector3::Dot(n, m->normals()[t[i]]), 0.0f);
            } else {
                ASSERT_GT(Vector3::Dot(n, centre), 0.0f) << "triangle " << i / 3;
            }
        }
    }
    auto go = GameObject::Create("Box");
    go->transform()->SetPosition({2, 0, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto r = go->AddComponent<MeshRenderer>();
    // World bounds take in both scale and position: the unit cube becomes 2 wide in x and is
    // centred on x 2.
    EXPECT_NEAR(r->bounds().size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(r->bounds().center.x, 2.0f, 1e-4f);
    // The filter's own mesh is a copy, made once.
    auto filter = go->GetComponent<MeshFilter>();
    auto shared = filter->sharedMesh;
    auto own = filter->mesh();
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(filter->mesh().get(), own.get());

    auto bad = Mesh::Create("bad");
    bad->SetVertices({{0, 0, 0}, {1, 0, 0}});
    // Index 2 would need a third vertex. The whole triangle list is refused, not just the bad
    // index.
    bad->SetTriangles({0, 1, 2});
    EXPECT_TRUE(bad->triangles().empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "outside the 2 vertices"));
}

TEST_F(RenderComponentsTest, MeshesParseFromText) {
    auto m = Mesh::Parse("tri", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2],
                                    "uv": [[0,0],[1,0],[0,1]]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->vertexCount(), 3);
    EXPECT_EQ(m->normals().size(), 3u);  // computed
    // Only the axis matters here, so fabs accepts a normal facing either way along z.
    EXPECT_NEAR(std::fabs(m->normals()[0].z), 1.0f, 1e-5f);
    // In turn: a root that is not an object, a vertex with two numbers, an index past the only
    // vertex, and two uvs for one vertex.
    const char* bad[] = {"[]", R"({"vertices": [[0,0]], "triangles": []})",
                         R"({"vertices": [[0,0,0]], "triangles": [0,0,1]})",
                         R"({"vertices": [[0,0,0]], "triangles": [0,0,0], "uv": [[0,0],[1,1]]})"};
    for (const char* text : bad) EXPECT_FALSE(Mesh::Parse("bad", text)) << text;
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Mesh 'bad' is not valid"));
}

TEST_F(RenderComponentsTest, SpriteRendererSizeFollowsSpriteAndFlips) {
    auto tex = Texture2D::Create(64, 32);
    // At 32 pixels per unit the 64 x 32 sprite is 2 x 1 units. Its pivot is the lower left corner,
    // so the bounds are centred on x 1, and flipping mirrors them about the pivot to x -1.
    auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 32), Vector2(0, 0), "s", 32.0f);
    auto sr = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(sr->isVisible());
    sr->sprite = sprite;
    EXPECT_TRUE(sr->isVisible());
    EXPECT_EQ(sr->drawnSize(), Vector2(2, 1));
    EXPECT_NEAR(sr->bounds().center.x, 1.0f, 1e-5f);
    sr->flipX = true;
    EXPECT_NEAR(sr->bounds().center.x, -1.0f, 1e-5f);
    // In sliced mode the renderer's size field replaces the size that comes from the sprite.
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = Vector2(5, 3);
    EXPECT_EQ(sr->drawnSize(), Vector2(5, 3));
}

TEST_F(RenderComponentsTest, LineWidthsColoursAndPoints) {
    auto line = GameObject::Create("L")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.0f);
    EXPECT_NEAR(line->style.WidthAt(0.5f), 0.2f, 1e-5f);
    line->SetStartColor(Color(1, 0, 0, 1));
    line->SetEndColor(Color(0, 0, 1, 0));
    Color mid = line->style.ColorAt(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    // Setting a position does not grow the line: index 5 on a line of two points is reported as an
    // error.
    line->SetPosition(5, {1, 1, 1});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "index 5"));
    // With useWorldSpace off the points are local, so moving the object by 10 in y carries the
    // stored (4, 0, 0) to (4, 10, 0).
    line->useWorldSpace = false;
    line->transform()->SetPosition({0, 10, 0});
    EXPECT_EQ(line->WorldPositions()[1], Vector3(4, 10, 0));
}

TEST_F(RenderComponentsTest, TrailRecordsMovesAndForgetsOldPoints) {
    auto go = GameObject::Create("T");
    auto trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    StepFrames(1, 0.1f);
    EXPECT_EQ(trail->positionCount(), 0);
    // Each move of 1 unit exceeds the minimum distance of 0.5, and the four frames last 0.4 s in
    // all, so no point has reached the 0.5 s limit yet.
    for (int i = 1; i <= 4; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0, 0});
        StepFrames(1, 0.1f);
    }
    ASSERT_EQ(trail->positionCount(), 5);  // the start, then one point per unit moved
    EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(4), Vector3(4, 0, 0));
    go->transform()->SetPosition({4.2f, 0, 0});  // less than minVertexDistance: no new point, the head moves
    StepFrames(1, 0.1f);
    // The count still rises by one: the moving head is reported as an extra last position at 4.2,
    // after the recorded point at 4.
    EXPECT_EQ(trail->positionCount(), 6);
    EXPECT_EQ(trail->GetPosition(4), Vector3(4, 0, 0));
    EXPECT_EQ(trail->GetPositions().back(), Vector3(4.2f, 0, 0));
    StepFrames(6, 0.1f);  // everything older than 0.5 s is gone
    EXPECT_EQ(trail->positionCount(), 0);
    go->transform()->SetPosition({10, 0, 0});
    StepFrames(1, 0.1f);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderComponentsTest, ParticlesEmitMoveAndDie) {
    // The start sizes are drawn at random between 0.1 and 0.3, so a fixed seed keeps each run the
    // same.
    Random::InitState(kSeed);
    auto go = GameObject::Create("P");
    auto ps = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    // The system has been playing since it was added. Stopping and clearing it here lets the
    // settings below take effect from time 0 with no earlier particles in the counts.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.45f;
    ps->main.startSpeed = 2.0f;
    ps->main.startSize = MinMaxCurve(0.1f, 0.3f);
    // At 10 per second a 0.1 s frame emits one particle, and the burst adds 5 at time 0.
    ps->emission.rateOverTime = 10.0f;
    ps->emission.bursts.push_back({0.0f, 5});
    ps->Play();
    StepFrames(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 6);  // the burst and one from the rate
    for (const Particle& p : ps->GetParticles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.3f);
        // Particles already age in the frame that emits them: 0.45 - 0.1 = 0.35.
        EXPECT_NEAR(p.remainingLifetime, 0.35f, 1e-4f);
    }
    // After five frames the particles of frame 1 have aged 0.5 s and are dead, while those of
    // frame 2 have aged 0.4 s. A lifetime between two multiples of the step keeps rounding from
    // changing the count.
    StepFrames(4, 0.1f);
    EXPECT_EQ(ps->particleCount(), 4);  // born in frames 2 to 5; the burst and the first died by 0.45 s
    ps->Pause();
    // These frames must not count: the time stays at the 0.5 s reached before the pause.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
    ps->Play();
    // Two more seconds from 0.5 s go well past the last possible death, at about 1.0 + 0.45 s.
    StepFrames(20, 0.1f);
    EXPECT_FALSE(ps->isPlaying());  // not looping: stopped after the duration and the last death
    EXPECT_EQ(ps->particleCount(), 0);

    // Simulate is deterministic from the shared random source and leaves the system paused.
    Random::InitState(99);
    ps->Simulate(0.3f);
    std::vector<Particle> first = ps->GetParticles();
    EXPECT_TRUE(ps->isPaused());
    // The same seed must be set again before the second run, as the first one used up random
    // numbers. Equal results also show that Simulate starts afresh instead of adding to the
    // particles already there.
    Random::InitState(99);
    ps->Simulate(0.3f);
    ASSERT_EQ(ps->GetParticles().size(), first.size());
    EXPECT_EQ(ps->GetParticles()[2].position, first[2].position);
    ps->main.maxParticles = 3;
    // Particles left from Simulate would count towards the limit, so they are cleared first. Emit
    // then stops at 3 of the 10 asked for.
    ps->Clear();
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(RenderComponentsTest, ShadersQualityAndRegistry) {
    ASSERT_TRUE(Shader::Find("Standard"));
    EXPECT_FALSE(Shader::Find("Nope"));
    EXPECT_EQ(Shader::PropertyToID("_Color"), Material::PropertyToID("_Color"));
    EXPECT_NE(Shader::PropertyToID("_Color"), Shader::PropertyToID("_MainTex"));
    // The shader is found afterwards by the name inside its text, not by the file name passed
    // first. Its Transparent queue becomes 3000.
    auto cut = Shader::Parse("cutmask.shader", "Shader \"UI/CutMask\"\n{\n Queue=Transparent\n}\n");
    ASSERT_TRUE(cut);
    EXPECT_EQ(Shader::Find("UI/CutMask")->renderQueue(), 3000);
    EXPECT_FALSE(Shader::Parse("junk", "nothing here"));

    auto m = Material::Create("UI/CutMask");
    // Ids and names reach the same property: the value is set by id and then found by name.
    int id = Shader::PropertyToID("_Cut");
    m->SetFloat(id, 0.25f);
    EXPECT_TRUE(m->HasProperty("_Cut"));
    EXPECT_FLOAT_EQ(m->GetFloat(id), 0.25f);
    m->EnableKeyword("SOFT");
    EXPECT_TRUE(m->IsKeywordEnabled("SOFT"));
    m->DisableKeyword("SOFT");
    EXPECT_FALSE(m->IsKeywordEnabled("SOFT"));
    // The material reports -1 because no queue was set on it. The shader's 3000 is not copied into
    // it.
    EXPECT_EQ(m->renderQueue(), -1);
    EXPECT_EQ(Shader::Of(*m).get(), cut.get());

    QualitySettings::SetVSyncCount(0);
    // A sample count of 3 is not kept as given but lowered to 2.
    QualitySettings::SetAntiAliasing(3);
    EXPECT_EQ(QualitySettings::antiAliasing(), 2);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);

    RegisterSceneComponents();
    for (const char* name : {"Camera", "MeshRenderer", "SpriteRenderer", "LineRenderer", "TrailRenderer",
                             "ParticleSystem", "Light", "MeshFilter"}) {
        EXPECT_TRUE(ComponentRegistry::IsRegistered(name)) << name;
    }
}

}  // namespace
}  // namespace engine
