#include "engine/render/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color32.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Material.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Sprite.h"

namespace engine::Render {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 outColor;
void main() {
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * diffuse;
    }
    outColor = c;
}
)";

bool Has(std::string_view hay, std::string_view needle) {
    return hay.find(needle) != std::string_view::npos;
}

using Vertex = SceneVertex;

void SetAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(32));
}

// Every active-and-enabled scene renderer and the lights, in hierarchy order.
void Collect(const Transform* t, std::vector<engine::Renderer*>& renderers, std::vector<const Light*>& lights) {
    const GameObject* go = t->gameObject().get();
    if (!go || !go->activeInHierarchy()) return;
    for (const auto& comp : go->components()) {
        if (!comp->IsAlive()) continue;
        if (auto* r = dynamic_cast<engine::Renderer*>(comp.get()); r && r->isVisible()) renderers.push_back(r);
        if (auto* l = dynamic_cast<const Light*>(comp.get()); l && l->isActiveAndEnabled()) lights.push_back(l);
    }
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto child = t->GetChild(i)) Collect(child.get(), renderers, lights);
    }
}

float SortingValue(const engine::Renderer& r) {
    return static_cast<float>(SortingLayer::GetLayerValueFromID(r.sortingLayerID));
}

}  // namespace

ScenePass::ScenePass(TextureCache& textures) : textures_(textures) {}

ScenePass::~ScenePass() {
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
}

bool ScenePass::Init() {
    if (!program_.Build("Scene", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    SetAttributes();
    glBindVertexArray(0);
    return true;
}

bool ScenePass::IsLit(const Material* material) {
    if (!material) return true;
    const std::string& s = material->shader();
    return !(Has(s, "Unlit") || Has(s, "Sprites/") || Has(s, "UI/") || Has(s, "Particles/") || Has(s, "Particle"));
}

bool ScenePass::IsTransparent(const Material* material) {
    if (!material) return false;
    const std::string& s = material->shader();
    if (Has(s, "Transparent") || Has(s, "Fade") || Has(s, "Particle") || Has(s, "Sprites/")) return true;
    if (material->renderQueue() >= 3000) return true;
    return material->HasProperty("_Color") && material->GetColor("_Color").a < 0.999f;
}

ScenePass::GpuMesh* ScenePass::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[&mesh];
    std::weak_ptr<const void> owner = mesh.weak_from_this();
    const bool stale = g.owner.owner_before(owner) || owner.owner_before(g.owner);
    if (!stale && g.version == mesh.version() && g.vao) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.owner = owner;
    g.version = mesh.version();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<Vertex> data(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        Vertex& d = data[i];
        d.pos[0] = v[i].x, d.pos[1] = v[i].y, d.pos[2] = v[i].z;
        Vector3 nn = i < n.size() ? n[i] : Vector3(0, 0, 0);
        d.normal[0] = nn.x, d.normal[1] = nn.y, d.normal[2] = nn.z;
        Vector2 t = i < uv.size() ? uv[i] : Vector2(0, 0);
        d.uv[0] = t.x, d.uv[1] = t.y;
        Color32 c = i < colors.size() ? ToColor32(colors[i]) : Color32(255, 255, 255, 255);
        d.color[0] = c.r, d.color[1] = c.g, d.color[2] = c.b, d.color[3] = c.a;
    }
    // Indices out of range would read past the buffer: such triangles are dropped.
    std::vector<uint32_t> indices;
    const auto& tris = mesh.triangles();
    indices.reserve(tris.size());
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        bool ok = true;
        for (size_t k = 0; k < 3; ++k) ok = ok && tris[i + k] >= 0 && static_cast<size_t>(tris[i + k]) < v.size();
        if (!ok) continue;
        for (size_t k = 0; k < 3; ++k) indices.push_back(static_cast<uint32_t>(tris[i + k]));
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
    SetAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices.size());
    return &g;
}

void ScenePass::Draw(int width, int height) {
    drawCalls_ = 0;
    objects_ = 0;
    if (!program_.valid()) return;
    auto cameras = Camera::allCameras();
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth < b->depth;
    });
    std::vector<engine::Renderer*> renderers;
    std::vector<const Light*> lights;
    if (Engine* engine = Engine::Current()) {
        for (Scene* scene : engine->scenes().AllScenes()) {
            for (const auto& root : scene->roots()) {
                if (root && root->IsAlive()) Collect(root->transform().get(), renderers, lights);
            }
        }
    }
    const Light* sun = nullptr;
    for (const Light* l : lights) {
        if (l->type == LightType::Directional && (!sun || l->intensity > sun->intensity)) sun = l;
    }
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const auto& camera : cameras) {
        if (!camera || !camera->isActiveAndEnabled() || camera->targetTexture) continue;
        DrawCamera(*camera, width, height, renderers, sun);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Meshes that are gone give their buffers back.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScenePass::DrawCamera(const Camera& camera, int width, int height,
                           const std::vector<engine::Renderer*>& renderers, const Light* sun) {
    Rect px = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(px.xMin())), y0 = static_cast<int>(std::lround(px.yMin()));
    const int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
    const int vx = std::clamp(x0, 0, width), vy = std::clamp(y0, 0, height);
    const int vw = std::clamp(x1, 0, width) - vx, vh = std::clamp(y1, 0, height) - vy;
    if (vw <= 0 || vh <= 0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Color bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProj = camera.projectionMatrix() * view;
    const Vector3 eye = camera.transform()->position();
    if (sun) {
        // Light travels along the light's forward; shading wants the way back to it.
        Vector3 toLight = sun->transform()->forward() * -1.0f;
        glUniform3f(program_.Uniform("uLightDir"), toLight.x, toLight.y, toLight.z);
        glUniform3f(program_.Uniform("uLightColor"), sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                    sun->color.b * sun->intensity);
    } else {
        glUniform3f(program_.Uniform("uLightDir"), 0, 1, 0);
        glUniform3f(program_.Uniform("uLightColor"), 0, 0, 0);
    }
    const float ambient = sun ? 0.35f : 1.0f;
    glUniform3f(program_.Uniform("uAmbient"), ambient, ambient, ambient);

    struct Item {
        engine::Renderer* r;
        const Material* material;
        bool transparent;
        float distance;
    };
    std::vector<Item> items;
    for (engine::Renderer* r : renderers) {
        const int layer = r->gameObject()->layer();
        if (camera.cullingMask != -1 && (layer < 0 || layer > 31 || !(camera.cullingMask & (1 << layer)))) continue;
        const Material* m = r->sharedMaterial().get();
        const bool sprite = !dynamic_cast<MeshRenderer*>(r);
        Vector3 d = r->transform()->position() - eye;
        items.push_back({r, m, sprite || IsTransparent(m), d.x * d.x + d.y * d.y + d.z * d.z});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (!a.transparent) return false;
        float la = SortingValue(*a.r), lb = SortingValue(*b.r);
        if (la != lb) return la < lb;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.distance > b.distance;
    });

    std::vector<Vertex> effect;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    for (const Item& item : items) {
        const Matrix4x4 model = item.r->transform()->localToWorldMatrix();
        const Matrix4x4 mvp = viewProj * model;
        const Matrix4x4 normalMatrix = model.inverse().transpose();
        glUniformMatrix4fv(program_.Uniform("uMvp"), 1, GL_FALSE, &mvp.m00);
        glUniformMatrix4fv(program_.Uniform("uNormalMatrix"), 1, GL_FALSE, &normalMatrix.m00);
        if (item.transparent) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        effect.clear();
        if (BuildEffectGeometry(*item.r, camera, effect)) {
            // Built in world space: only the camera's matrices apply.
            const Matrix4x4 identity = Matrix4x4::identity();
            glUniformMatrix4fv(program_.Uniform("uMvp"), 1, GL_FALSE, &viewProj.m00);
            glUniformMatrix4fv(program_.Uniform("uNormalMatrix"), 1, GL_FALSE, &identity.m00);
            if (effect.empty()) continue;
            Color tint = item.material && item.material->HasProperty("_Color") ? item.material->GetColor("_Color")
                                                                               : Color::white();
            if (item.material && item.material->HasProperty("_TintColor")) tint = item.material->GetColor("_TintColor");
            glUniform4f(program_.Uniform("uColor"), tint.r, tint.g, tint.b, tint.a);
            glUniform1i(program_.Uniform("uLit"), 0);
            const Texture2D* tex = item.material ? item.material->GetTexture("_MainTex").get() : nullptr;
            glBindTexture(GL_TEXTURE_2D, textures_.Get(tex));
            glBindVertexArray(quadVao_);
            glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effect.size() * sizeof(Vertex)), effect.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effect.size()));
            ++drawCalls_;
            ++objects_;
            continue;
        }
        if (auto* sr = dynamic_cast<SpriteRenderer*>(item.r)) {
            auto sprite = sr->sprite;
            if (!sprite) continue;
            // A quad of the drawn size around the sprite's pivot, flipped as asked.
            Vector2 size = sr->drawnSize();
            Vector2 pivot = sprite->pivot();
            Rect uv = sprite->textureRect();
            float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
            if (sr->flipX) std::swap(u0, u1);
            if (sr->flipY) std::swap(v0, v1);
            const float xa = -pivot.x * size.x, xb = xa + size.x, ya = -pivot.y * size.y, yb = ya + size.y;
            const Vertex quad[6] = {
                {{xa, ya, 0}, {0, 0, -1}, {u0, v0}, {255, 255, 255, 255}},
                {{xb, ya, 0}, {0, 0, -1}, {u1, v0}, {255, 255, 255, 255}},
                {{xb, yb, 0}, {0, 0, -1}, {u1, v1}, {255, 255, 255, 255}},
                {{xb, yb, 0}, {0, 0, -1}, {u1, v1}, {255, 255, 255, 255}},
                {{xa, yb, 0}, {0, 0, -1}, {u0, v1}, {255, 255, 255, 255}},
                {{xa, ya, 0}, {0, 0, -1}, {u0, v0}, {255, 255, 255, 255}},
            };
            Color tint = sr->color;
            if (item.material && item.material->HasProperty("_Color")) tint = tint * item.material->GetColor("_Color");
            glUniform4f(program_.Uniform("uColor"), tint.r, tint.g, tint.b, tint.a);
            glUniform1i(program_.Uniform("uLit"), 0);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(sprite->texture().get()));
            glBindVertexArray(quadVao_);
            glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
            glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            ++drawCalls_;
            ++objects_;
            continue;
        }
        auto* mr = dynamic_cast<MeshRenderer*>(item.r);
        if (!mr) continue;
        auto filter = mr->gameObject()->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        GpuMesh* gpu = Upload(*filter->sharedMesh);
        if (!gpu || gpu->indexCount == 0) continue;
        Color tint = item.material && item.material->HasProperty("_Color") ? item.material->GetColor("_Color")
                                                                           : Color::white();
        glUniform4f(program_.Uniform("uColor"), tint.r, tint.g, tint.b, tint.a);
        glUniform1i(program_.Uniform("uLit"), IsLit(item.material) ? 1 : 0);
        const Texture2D* tex = item.material ? item.material->GetTexture("_MainTex").get() : nullptr;
        glBindTexture(GL_TEXTURE_2D, textures_.Get(tex));
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        ++objects_;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::Render
