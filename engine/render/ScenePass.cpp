/*
 * Draws the scene's meshes, sprites and effects once for each active camera. Draw walks the
 * hierarchy to collect renderers and lights, picks one sun, then runs DrawCamera first for cameras
 * with a render texture and then for those of the screen. DrawCamera sorts what the camera sees
 * into opaque, then transparent items. Opaque meshes gather in groups_ and go out as instanced
 * batches; FlushGroups must run before anything else is drawn, or the order would break. Effects
 * under an overlay canvas are not drawn here but left in overlayEffects_ for the UI pass.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color32.h"
#include "engine/render/GlCalls.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WhiteDraws.h"

namespace engine::Render {

namespace {

// Used for sprites and effects, one object a draw, with the matrices as uniforms. Locations 0 to 3
// must match SetAttributes.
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

// Meshes: the same shading, with the matrices of each instance as attributes.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aMvp;
layout(location = 8) in mat3 aNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = aMvp * vec4(aPos, 1.0);
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// Floats per instance: the 4 x 4 model-view-projection, then the 3 x 3 normal matrix, by columns.
constexpr int kInstanceFloats = 16 + 9;

// Shared by both programs, so uniforms such as uColor, uLit and the light have to be set in each.
// An unlit surface shows texture times tint times vertex colour; a lit one is also scaled by
// ambient plus diffuse light, where max keeps faces turned from the light from going negative.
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

// Describes SceneVertex to the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER at that moment; both must be bound before the call. Position takes bytes 0 to
// 11, the normal 12 to 23, the UV 24 to 31 and the colour starts at 32. Colour bytes are
// normalised, so 255 arrives as 1.0.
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

// Every active-and-enabled scene renderer and the lights, in hierarchy order. Effects under a
// screen-space overlay canvas go to `overlay` instead: they lie in the canvas's pixels.
void Collect(const Transform* t, std::vector<engine::Renderer*>& renderers, std::vector<const Light*>& lights,
             std::vector<engine::Renderer*>& overlay, bool inOverlay) {
    const GameObject* go = t->gameObject().get();
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!go || !go->activeInHierarchy()) return;
    // Canvases are looked for in a loop of their own, before the renderers, so the result does not
    // depend on the order of components. inOverlay is passed by value: a change reaches this
    // object's children but not its siblings.
    for (const auto& comp : go->components()) {
        if (!comp->IsAlive()) continue;
        if (auto* canvas = dynamic_cast<const UI::Canvas*>(comp.get()); canvas && canvas->isActiveAndEnabled()) {
            // The root canvas decides the mode, so a canvas nested in an overlay counts as overlay
            // as well.
            const auto root = canvas->rootCanvas();
            inOverlay = root && root->renderMode == UI::RenderMode::ScreenSpaceOverlay;
        }
    }
    for (const auto& comp : go->components()) {
        if (!comp->IsAlive()) continue;
        if (auto* r = dynamic_cast<engine::Renderer*>(comp.get()); r && r->isVisible()) {
            // Particles, lines and trails count as effects. A mesh or sprite under an overlay
            // canvas still goes to the cameras.
            const bool effect = dynamic_cast<ParticleSystem*>(r) || dynamic_cast<LineRenderer*>(r) ||
                                dynamic_cast<TrailRenderer*>(r);
            (inOverlay && effect ? overlay : renderers).push_back(r);
        }
        if (auto* l = dynamic_cast<const Light*>(comp.get()); l && l->isActiveAndEnabled()) lights.push_back(l);
    }
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto child = t->GetChild(i)) Collect(child.get(), renderers, lights, overlay, inOverlay);
    }
}

// Appends two triangles, a-b-c and c-d-a, in the plane z = 0. The vertices are white, so the
// colour comes from the texture and uColor alone.
void AddQuad(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    const Vertex a{{x0, y0, 0}, {0, 0, -1}, {u0, v0}, {255, 255, 255, 255}};
    const Vertex b{{x1, y0, 0}, {0, 0, -1}, {u1, v0}, {255, 255, 255, 255}};
    const Vertex c{{x1, y1, 0}, {0, 0, -1}, {u1, v1}, {255, 255, 255, 255}};
    const Vertex d{{x0, y1, 0}, {0, 0, -1}, {u0, v1}, {255, 255, 255, 255}};
    out.insert(out.end(), {a, b, c, c, d, a});
}

// The sprite's quads in local units around its pivot: one (Simple), nine with
// borders kept at their size (Sliced), or repeated tiles, the last ones cut (Tiled).
void SpriteGeometry(const SpriteRenderer& sr, std::vector<Vertex>& out) {
    const Sprite& sprite = *sr.sprite;
    const Vector2 size = sr.drawnSize();
    const Vector2 pivot = sprite.pivot();
    const Rect uv = sprite.textureRect();
    // A value of zero or less would break the divisions below, so 100 pixels a unit stands in.
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    // The pivot is a fraction of the size and lands on the local origin: a width of 2 with pivot
    // 0.5 runs from -1 to 1.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const Vector4 b = sprite.border();
    const bool hasBorder = b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
    if (sr.drawMode == SpriteDrawMode::Sliced && hasBorder) {
        const Vector4 inner = sprite.innerUV();
        // Borders are in pixels: 20 pixels at 100 a unit keep 0.2 units, however wide the sprite
        // is drawn. x and z are the left and right borders, y and w the bottom and top ones.
        float xs[4] = {x0, x0 + b.x / ppu, x0 + size.x - b.z / ppu, x0 + size.x};
        float ys[4] = {y0, y0 + b.y / ppu, y0 + size.y - b.w / ppu, y0 + size.y};
        // When the borders together are wider than the sprite, both inner edges meet in the
        // middle. The centre column then has no width, instead of the quads overlapping.
        if (xs[1] > xs[2]) xs[1] = xs[2] = x0 + size.x * 0.5f;
        if (ys[1] > ys[2]) ys[1] = ys[2] = y0 + size.y * 0.5f;
        const float us[4] = {uv.xMin(), inner.x, inner.z, uv.xMax()};
        const float vs[4] = {uv.yMin(), inner.y, inner.w, uv.yMax()};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) AddQuad(out, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
        }
    } else if (sr.drawMode == SpriteDrawMode::Tiled) {
        const float tw = sprite.rect().width / ppu, th = sprite.rect().height / ppu;
        // Tiles without a size would never advance the loops, and more than 20000 tiles would make
        // too much geometry; in both cases nothing is added and the sprite is skipped.
        if (tw <= 0 || th <= 0 || (size.x / tw) * (size.y / th) > 20000) return;
        // The small margin keeps rounding in the running sum from adding a sliver of a tile at the
        // end.
        for (float y = 0; y < size.y - 1e-5f; y += th) {
            const float h = std::min(th, size.y - y);
            for (float x = 0; x < size.x - 1e-5f; x += tw) {
                const float w = std::min(tw, size.x - x);
                // A cut tile shows the matching part of the texture: with tiles 1 wide and a size
                // of 2.5, the third is 0.5 wide and uses half of the UV width.
                AddQuad(out, x0 + x, y0 + y, x0 + x + w, y0 + y + h, uv.xMin(), uv.yMin(), uv.xMin() + uv.width * w / tw,
                        uv.yMin() + uv.height * h / th);
            }
        }
    } else {
        AddQuad(out, x0, y0, x0 + size.x, y0 + size.y, uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
    }
    // Flipping mirrors the drawn quads about the pivot.
    if (sr.flipX || sr.flipY) {
        // The pivot is at 0, so changing the sign is enough. One flip reverses the triangles'
        // winding, which does no harm because sprites are drawn without face culling.
        for (Vertex& v : out) {
            if (sr.flipX) v.pos[0] = -v.pos[0];
            if (sr.flipY) v.pos[1] = -v.pos[1];
        }
    }
}

// Layers compare by their value in the layer order, not by their ID.
float SortingValue(const engine::Renderer& r) {
    return static_cast<float>(SortingLayer::GetLayerValueFromID(r.sortingLayerID));
}

}  // namespace

ScenePass::ScenePass(TextureCache& textures) : textures_(textures) {}

// Needs the context current, as the deletions are GL calls; the renderer binds it before it drops
// this pass.
ScenePass::~ScenePass() {
    for (auto& [key, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

bool ScenePass::Init() {
    if (!program_.Build("Scene", kVertex, kFragment)) return false;
    if (!meshProgram_.Build("SceneMesh", kMeshVertex, kFragment)) return false;
    // Upload binds this buffer while it sets up a mesh, so it has to exist before the first Draw.
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // The vertex array remembers the buffer's name, not its contents. Sprites and effects can
    // therefore refill quadVbo_ for each draw without describing the layout again.
    SetAttributes();
    glBindVertexArray(0);
    return true;
}

// Decided by parts of the shader's name, with upper and lower case told apart. A mesh without a
// material is lit.
bool ScenePass::IsLit(const Material* material) {
    if (!material) return true;
    const std::string& s = material->shader();
    return !(Has(s, "Unlit") || Has(s, "Sprites/") || Has(s, "UI/") || Has(s, "Particles/") || Has(s, "Particle"));
}

// Transparent items are blended, write no depth and are sorted. Besides the shader name, a render
// queue of 3000 or more or a _Color alpha below 0.999 is enough; an alpha of 0.5 makes the mesh
// transparent whatever its shader.
bool ScenePass::IsTransparent(const Material* material) {
    if (!material) return false;
    const std::string& s = material->shader();
    if (Has(s, "Transparent") || Has(s, "Fade") || Has(s, "Particle") || Has(s, "Sprites/")) return true;
    if (material->renderQueue() >= 3000) return true;
    return material->HasProperty("_Color") && material->GetColor("_Color").a < 0.999f;
}

// Returns the mesh's GPU copy, sending it again when its version changed. The map is keyed by
// address, so the owner is compared too, in case a new mesh lies where an old one was.
ScenePass::GpuMesh* ScenePass::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[&mesh];
    std::weak_ptr<const void> owner = mesh.weak_from_this();
    // Owners differ when one sorts before the other. A new entry has an empty owner, so it counts
    // as stale for a live mesh.
    const bool stale = g.owner.owner_before(owner) || owner.owner_before(g.owner);
    if (!stale && g.version == mesh.version() && g.vao) return &g;
    // A stale entry keeps its GL names; just the contents of its buffers are replaced.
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
        // Normals, UVs and colours may be shorter than the positions. Missing ones become zero,
        // zero and white, so data always has one full vertex for each position.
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
    // Indices that do not fill a last triangle are left out: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        bool ok = true;
        // With 4 vertices the valid indices are 0 to 3; a -1 or a 4 drops its whole triangle. The
        // sign is tested before the cast, which would turn -1 into a huge number.
        for (size_t k = 0; k < 3; ++k) ok = ok && tris[i + k] >= 0 && static_cast<size_t>(tris[i + k]) < v.size();
        if (!ok) continue;
        for (size_t k = 0; k < 3; ++k) indices.push_back(static_cast<uint32_t>(tris[i + k]));
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
    SetAttributes();
    // The instance matrices, one set per instance; DrawInstances points them at each batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // A matrix attribute takes one location a column: 4 to 7 for the model-view-projection, 8 to
    // 10 for the normal matrix. A divisor of 1 makes them advance once an instance, not once a
    // vertex.
    for (GLuint i = 4; i <= 10; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    // The index buffer's binding belongs to the vertex array, so it is bound while g.vao is, and
    // the vertex array is released first afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices.size());
    return &g;
}

void ScenePass::Draw(int width, int height, RenderTargets* targets, GLuint screenFbo) {
    drawCalls_ = 0;
    objects_ = 0;
    overlayEffects_.clear();
    if (!program_.valid()) return;
    std::vector<engine::Renderer*> renderers;
    std::vector<const Light*> lights;
    if (Engine* engine = Engine::Current()) {
        for (Scene* scene : engine->scenes().AllScenes()) {
            for (const auto& root : scene->roots()) {
                if (root && root->IsAlive()) Collect(root->transform().get(), renderers, lights, overlayEffects_, false);
            }
        }
    }
    auto cameras = Camera::allCameras();
    // Returns after the collecting, so the UI pass still gets its overlay effects when no camera
    // exists.
    if (cameras.empty()) return;
    // Lower depth draws first and higher depth over it; the stable sort keeps cameras of equal
    // depth in their given order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a->depth < b->depth;
    });
    const Light* sun = nullptr;
    for (const Light* l : lights) {
        // The strongest directional light wins, and the first one found on a tie. Other lights do
        // not shade anything.
        if (l->type == LightType::Directional && (!sun || l->intensity > sun->intensity)) sun = l;
    }
    glUseProgram(meshProgram_.id());
    // The sampler's unit is kept by the program, so setting it once here covers all cameras.
    glUniform1i(meshProgram_.Uniform("uTex"), 0);
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    bool drewTarget = false;
    for (const auto& camera : cameras) {
        if (!targets || !camera || !camera->isActiveAndEnabled() || !camera->targetTexture) continue;
        // Another camera on the same texture comes through here again, and Acquire then resolves
        // what the earlier one drew. When it gives null the camera draws nowhere, since the screen
        // loop below leaves out cameras that have a target texture.
        const RenderTargets::Target* target = targets->Acquire(*camera->targetTexture);
        if (!target) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
        DrawCamera(*camera, target->width, target->height, renderers, sun);
        drewTarget = true;
    }
    if (drewTarget) glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
    glViewport(0, 0, width, height);
    for (const auto& camera : cameras) {
        if (!camera || !camera->isActiveAndEnabled() || !camera->targetTexture.IsNull()) continue;
        DrawCamera(*camera, width, height, renderers, sun);
    }
    // DrawCamera leaves the depth and scissor tests on; they are turned off for whatever draws
    // next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Meshes that are gone give their buffers back.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // The weak owner tells that a mesh is gone without keeping it alive. Meshes that are alive
        // but out of view keep their buffers.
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

void ScenePass::SetLight(GlProgram& program, const Light* sun) {
    glUseProgram(program.id());
    if (sun) {
        // Light travels along the light's forward; shading wants the way back to it.
        Vector3 toLight = sun->transform()->forward() * -1.0f;
        glUniform3f(program.Uniform("uLightDir"), toLight.x, toLight.y, toLight.z);
        glUniform3f(program.Uniform("uLightColor"), sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                    sun->color.b * sun->intensity);
    } else {
        glUniform3f(program.Uniform("uLightDir"), 0, 1, 0);
        glUniform3f(program.Uniform("uLightColor"), 0, 0, 0);
    }
    // With a sun, faces turned away keep 0.35 of their colour, and a face straight towards a white
    // sun of intensity 1 gets 1.35. Without one the light is black and ambient is 1, so lit meshes
    // show their plain colour.
    const float ambient = sun ? 0.35f : 1.0f;
    glUniform3f(program.Uniform("uAmbient"), ambient, ambient, ambient);
}

// Adds 25 floats, the layout DrawInstances describes to GL. The normal matrix gives floats 0-2,
// 4-6 and 8-10; the fourth of each column is skipped.
void ScenePass::AppendInstance(std::vector<float>& out, const float* mvp, const float* normalMatrix) {
    out.insert(out.end(), mvp, mvp + 16);
    // The upper 3 x 3 of the 4 x 4 normal matrix, as mat3() takes it.
    for (int column = 0; column < 3; ++column) {
        out.insert(out.end(), normalMatrix + 4 * column, normalMatrix + 4 * column + 3);
    }
}

void ScenePass::DrawInstances(const InstanceGroup& group) {
    // 75 floats make 3 instances.
    const auto count = static_cast<GLsizei>(group.instances.size() / kInstanceFloats);
    if (count == 0) return;
    glUseProgram(meshProgram_.id());
    glBindVertexArray(group.mesh->vao);
    // The attribute pointers below take the buffer bound at this moment, so it must be
    // instanceVbo_ and not the mesh's vertex buffer. They are stored in the mesh's own vertex
    // array, which is why they are set again for each batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(group.instances.size() * sizeof(float)),
                 group.instances.data(), GL_STREAM_DRAW);
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(c * 4 * sizeof(float)));
    }
    for (GLuint c = 0; c < 3; ++c) {
        // The normal matrix follows the 16 floats of the first matrix, so its columns start at
        // bytes 64, 76 and 88.
        glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>((16 + c * 3) * sizeof(float)));
    }
    glUniform4f(meshProgram_.Uniform("uColor"), group.tint[0], group.tint[1], group.tint[2], group.tint[3]);
    glUniform1i(meshProgram_.Uniform("uLit"), group.lit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, group.texture);
    glDrawElementsInstanced(GL_TRIANGLES, group.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++drawCalls_;
    // A batch counts as one draw call but as many objects as it has instances.
    objects_ += count;
}

// Draws and empties the waiting opaque batches. It sets blending, depth writes and culling for
// itself and does not restore the first two, so callers set their own state after it.
void ScenePass::FlushGroups() {
    if (groups_.empty()) return;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Opaque meshes are closed surfaces: the faces turned away from the camera are hidden behind
    // the front ones, so they are not drawn at all.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const InstanceGroup& group : groups_) {
        // A mirrored mesh has its winding reversed on screen; without the switch its front faces
        // would be culled and its back faces shown.
        glFrontFace(group.mirrored ? GL_CW : GL_CCW);
        DrawInstances(group);
    }
    // Sprites, effects and transparent meshes are drawn from both sides, so culling ends here.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    groups_.clear();
}

void ScenePass::DrawCamera(const Camera& camera, int width, int height,
                           const std::vector<engine::Renderer*>& renderers, const Light* sun) {
    Rect px = camera.pixelRect();
    // The edges are rounded, not the width, so cameras side by side share one: 0 to 360.5 and
    // 360.5 to 721 meet at 361 without a gap.
    const int x0 = static_cast<int>(std::lround(px.xMin())), y0 = static_cast<int>(std::lround(px.yMin()));
    const int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
    const int vx = std::clamp(x0, 0, width), vy = std::clamp(y0, 0, height);
    const int vw = std::clamp(x1, 0, width) - vx, vh = std::clamp(y1, 0, height) - vy;
    if (vw <= 0 || vh <= 0) return;
    // The viewport keeps the full rectangle while the scissor takes the part inside the target. A
    // camera from -100 to 300 is thus cut at 0 and not squeezed: viewport from -100 with width
    // 400, scissor from 0 with width 300. The scissor also keeps the clears below inside this
    // camera's area.
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Color bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        // A skybox camera clears to its background colour just like a solid one.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            // Keeps the picture of the cameras before and lets this one draw over it, whatever
            // their depths were.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProj = camera.projectionMatrix() * view;
    const Vector3 eye = camera.transform()->position();
    SetLight(meshProgram_, sun);
    SetLight(program_, sun);

    struct Item {
        engine::Renderer* r;
        const Material* material;
        bool transparent;
        float distance;
    };
    std::vector<Item> items;
    for (engine::Renderer* r : renderers) {
        const int layer = r->gameObject()->layer();
        // Layer 5 is visible when bit 5, the value 32, is set. A layer outside 0 to 31 has no bit
        // and would make the shift undefined, so it shows only with the mask -1.
        if (camera.cullingMask != -1 && (layer < 0 || layer > 31 || !(camera.cullingMask & (1 << layer)))) continue;
        const Material* m = r->sharedMaterial().get();
        // True for whatever is not a MeshRenderer, effects included; all of these go with the
        // transparent items.
        const bool sprite = !dynamic_cast<MeshRenderer*>(r);
        Vector3 d = r->transform()->position() - eye;
        // The squared distance sorts the same as the distance and saves the root.
        items.push_back({r, m, sprite || IsTransparent(m), d.x * d.x + d.y * d.y + d.z * d.z});
    }
    // Opaque items come first and stay in hierarchy order, as the depth test sorts out what hides
    // what. Transparent ones follow by sorting layer, then sorting order, then farthest first,
    // because blending needs what lies behind to be there already.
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
    // With LEQUAL, an item at exactly the depth of one already drawn still shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    for (const Item& item : items) {
        const Matrix4x4 model = item.r->transform()->localToWorldMatrix();
        const Matrix4x4 mvp = viewProj * model;
        // The inverse transpose keeps normals at right angles to a surface under uneven scale: a
        // scale of (2, 1, 1) multiplies a normal's x by 0.5. The fragment shader restores the
        // length.
        const Matrix4x4 normalMatrix = model.inverse().transpose();
        effect.clear();
        const bool isEffect = BuildEffectGeometry(*item.r, camera, effect);
        if (auto* mr = isEffect ? nullptr : dynamic_cast<MeshRenderer*>(item.r)) {
            auto filter = mr->gameObject()->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh) continue;
            GpuMesh* gpu = Upload(*filter->sharedMesh);
            if (!gpu || gpu->indexCount == 0) continue;
            const Color tint = item.material && item.material->HasProperty("_Color")
                                   ? item.material->GetColor("_Color")
                                   : Color::white();
            const bool lit = IsLit(item.material);
            const Texture2D* tex = item.material ? item.material->GetTexture("_MainTex").get() : nullptr;
            const GLuint texture = textures_.Get(tex);
            // A negative determinant means the transform turns the winding round, as a scale of -1
            // on one axis does; on two axes the signs cancel.
            InstanceGroup one{gpu, {tint.r, tint.g, tint.b, tint.a}, lit, texture, {}, mvp.determinant() < 0};
            if (item.transparent) {
                // Sorted back to front: each goes out on its own, in order.
                FlushGroups();
                // Set after FlushGroups, which turns blending off and depth writes on. The depth
                // test stays on, so opaque meshes in front still hide this one.
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                AppendInstance(one.instances, &mvp.m00, &normalMatrix.m00);
                DrawInstances(one);
                continue;
            }
            // Opaque meshes are depth tested, so those of one look can go out together.
            InstanceGroup* group = nullptr;
            for (InstanceGroup& g : groups_) {
                // Everything a batch sets once has to match: mesh, lighting, texture, winding and
                // tint. Meshes that differ in tint alone go into separate batches.
                if (g.mesh == one.mesh && g.lit == one.lit && g.texture == one.texture && g.mirrored == one.mirrored &&
                    std::equal(std::begin(g.tint), std::end(g.tint), std::begin(one.tint))) {
                    group = &g;
                    break;
                }
            }
            // one still has no instances when it is moved in. The pointer is used right away and
            // looked up anew for the next item, because adding a group can move the others.
            if (!group) group = &groups_.emplace_back(std::move(one));
            AppendInstance(group->instances, &mvp.m00, &normalMatrix.m00);
            continue;
        }
        // Anything else draws in its place, after the meshes before it.
        FlushGroups();
        glUseProgram(program_.id());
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
        if (isEffect) {
            // Built in world space: only the camera's matrices apply.
            const Matrix4x4 identity = Matrix4x4::identity();
            // Replaces the object's matrices set above; applying the transform to world-space
            // vertices would move them twice.
            glUniformMatrix4fv(program_.Uniform("uMvp"), 1, GL_FALSE, &viewProj.m00);
            glUniformMatrix4fv(program_.Uniform("uNormalMatrix"), 1, GL_FALSE, &identity.m00);
            if (effect.empty()) continue;
            Color tint = item.material && item.material->HasProperty("_Color") ? item.material->GetColor("_Color")
                                                                               : Color::white();
            // When a material has both properties, _TintColor replaces _Color.
            if (item.material && item.material->HasProperty("_TintColor")) tint = item.material->GetColor("_TintColor");
            glUniform4f(program_.Uniform("uColor"), tint.r, tint.g, tint.b, tint.a);
            glUniform1i(program_.Uniform("uLit"), 0);
            const Texture2D* tex = item.material ? item.material->GetTexture("_MainTex").get() : nullptr;
            const GLuint effectTexture = textures_.Get(tex);
            // Notes effects that end up with the plain white texture, and only while such draws
            // are being recorded.
            if (effectTexture == textures_.white() && UI::WhiteDraws::recording()) UI::WhiteDraws::Note(*item.r, "scene");
            glBindTexture(GL_TEXTURE_2D, effectTexture);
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
            std::vector<Vertex> quads;
            SpriteGeometry(*sr, quads);
            if (quads.empty()) continue;
            Color tint = sr->color;
            // A sprite's own colour is multiplied by the material's, whereas a mesh takes the
            // material's colour alone.
            if (item.material && item.material->HasProperty("_Color")) tint = tint * item.material->GetColor("_Color");
            glUniform4f(program_.Uniform("uColor"), tint.r, tint.g, tint.b, tint.a);
            glUniform1i(program_.Uniform("uLit"), 0);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(sprite->texture().get()));
            glBindVertexArray(quadVao_);
            glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Vertex)), quads.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
            ++drawCalls_;
            ++objects_;
            continue;
        }
    }
    // Opaque meshes with nothing after them are still waiting in groups_. They must go out now,
    // while this camera's viewport, light and framebuffer are set.
    FlushGroups();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::Render
