// The UI pass's graphics: images, raw images and plain graphics, their textures, and the placed
// meshes kept from frame to frame.
#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiComponentRole.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiPassParts.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WhiteDraws.h"

namespace engine::Render {

// Turns one graphic into vertices and indices at the end of the pass's shared batch. AppendGraphic
// picks the texture and puts the draw state in use, then hands over to AppendText, AppendTiled or
// AppendMesh. It also sets appendWhite_, which AppendMesh reads, so the state has to be chosen
// before the mesh is added. AppendMesh keeps the placed vertices of plain graphics, images and raw
// images, and copies them back while nothing they were made from has changed.
void UiPass::AppendGraphic(const UI::Graphic& g, float alpha, const State& base) {
    appendWhite_ = false;
    const uint16_t role = RoleOf(g);
    if (role & kRoleText) {
        AppendText(dynamic_cast<const UI::Text&>(g), alpha, base);
        return;
    }
    State s = base;
    // A graphic without a texture of its own joins the batch it meets, whatever its texture.
    auto use = [&] {
        appendWhite_ = s.texture == textures_.white();
        if (appendWhite_ && UI::WhiteDraws::recording()) UI::WhiteDraws::Note(g, "ui");
        if (appendWhite_) {
            UseWhite(s);
        } else {
            Use(s);
        }
    };
    if (auto* image = (role & kRoleImage) ? dynamic_cast<const UI::Image*>(&g) : nullptr) {
        auto sprite = image->activeSprite();
        s.texture = textures_.Get(sprite ? sprite->texture().get() : nullptr);
        use();
        // Tiling needs the sprite's size, so a tiled image without a sprite goes on to AppendMesh.
        if (image->type == UI::Image::Type::Tiled && sprite) {
            AppendTiled(*image, alpha);
            return;
        }
    } else if (auto* raw = dynamic_cast<const UI::RawImage*>(&g)) {
        if (!raw->renderTexture.IsNull()) {
            RenderTexture* rt = raw->renderTexture.get();
            if (rt->IsDestroyed()) {
                // The insert succeeds once for each instance id, so a graphic that stays on screen
                // does not log again every frame.
                if (warnedTargets_.insert(rt->GetInstanceID()).second) {
                    Log::Warning("render: raw image \"" + g.gameObject()->name() + "\" shows render texture \"" +
                                 rt->name() + "\", which is destroyed; it draws nothing");
                }
                return;
            }
            const RenderTargets::Target* target = targets_ ? targets_->Acquire(*rt) : nullptr;
            // Without a target nothing is drawn, and the batch's state is left alone because use()
            // has not run yet.
            if (!target) return;
            // The colour rows run from the bottom, as the UV rect's v does: no flip.
            s.texture = target->color;
        } else {
            s.texture = textures_.Get(raw->texture.get());
        }
        use();
    } else {
        s.texture = textures_.white();
        use();
    }
    AppendMesh(g, alpha);
}

void UiPass::AppendMesh(const UI::Graphic& g, float alpha) {
    const auto* rt = static_cast<const RectTransform*>(g.gameObjectRaw()->transformRaw());
    const Matrix4x4 m = rt->localToWorldMatrix();
    // Only graphics whose mesh is known to come from the fields below are kept; subclasses
    // elsewhere may build theirs from anything. World-space canvases follow the camera.
    const std::type_info& type = typeid(g);
    // The exact type is compared, not a cast tried, so a subclass of Image does not pass for an
    // Image.
    const auto* image = type == typeid(UI::Image) ? static_cast<const UI::Image*>(&g) : nullptr;
    const auto* raw = type == typeid(UI::RawImage) ? static_cast<const UI::RawImage*>(&g) : nullptr;
    if (worldCamera_ || (!image && !raw && type != typeid(UI::Graphic))) {
        AppendVertices(g.mesh(), m, alpha);
        return;
    }
    MeshKey key;
    // Clears the padding too, since the keys are compared with memcmp. Fields that a graphic's
    // type does not fill stay zero and so compare equal.
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    key.matrix = m;
    key.rect = rt->rect();
    key.color = g.color();
    key.alpha = alpha;
    key.white = appendWhite_;
    // Adding or removing a component changes the count, which forces a rebuild and a new look for
    // mesh modifiers.
    key.components = g.gameObject()->components().size();
    if (image) {
        auto sprite = image->activeSprite();
        key.sprite = sprite ? sprite.get() : nullptr;
        key.type = static_cast<int>(image->type);
        key.fillMethod = static_cast<int>(image->fillMethod);
        key.fillOrigin = image->fillOrigin;
        key.preserveAspect = image->preserveAspect;
        key.fillCenter = image->fillCenter;
        key.fillClockwise = image->fillClockwise;
        key.fillAmount = image->fillAmount();
    }
    if (raw) key.uvRect = raw->uvRect;
    std::unique_ptr<KeptMesh>& kept = kept_[&g];
    // The map is keyed by address, so the instance id tells a new graphic from an earlier one that
    // lived at the same place.
    if (kept && kept->id == g.GetInstanceID() && !g.verticesDirty() &&
        std::memcmp(&kept->key, &key, sizeof key) == 0) {
        kept->usedFrame = frame_;
        if (kept->indices.empty()) return;
        // Stays true only while what joins the batch is white; GlyphQuads reads it to decide
        // whether the batch must go out before the atlas changes.
        batchWhite_ = batchWhite_ && appendWhite_;
        const auto base = static_cast<uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), kept->vertices.begin(), kept->vertices.end());
        // Kept indices count from the mesh's own first vertex: with 100 vertices already in the
        // batch, kept index 2 becomes 102.
        for (uint32_t i : kept->indices) indices_.push_back(base + i);
        return;
    }
    // Marks where this graphic's part of the batch begins, so it can be copied out after
    // AppendVertices.
    const size_t firstVertex = vertices_.size();
    const size_t firstIndex = indices_.size();
    AppendVertices(g.mesh(), m, alpha);
    const auto& components = g.gameObject()->components();
    if (std::any_of(components.begin(), components.end(),
                    [](const auto& c) { return c->IsAlive() && (RoleOf(*c) & kRoleMeshModifier); })) {
        // A modifier can build on values the key does not hold, so such a mesh is made anew each
        // time.
        kept.reset();
        return;
    }
    if (!kept) kept = std::make_unique<KeptMesh>();
    kept->id = g.GetInstanceID();
    kept->key = key;
    kept->usedFrame = frame_;
    kept->vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices_.end());
    kept->indices.clear();
    for (size_t i = firstIndex; i < indices_.size(); ++i) {
        // Undoes the batch offset: index 102 with firstVertex 100 is kept as 2.
        kept->indices.push_back(indices_[i] - static_cast<uint32_t>(firstVertex));
    }
}

void UiPass::AppendTiled(const UI::Image& image, float alpha) {
    auto sprite = image.activeSprite();
    Rect r = image.rectTransform()->rect();
    Rect uv = sprite->textureRect();
    float tileW = sprite->rect().width, tileH = sprite->rect().height;
    if (auto canvas = image.canvas(); canvas && sprite->pixelsPerUnit() > 0) {
        // With 100 reference pixels per unit and a sprite of 50, the scale is 2, so a 32-pixel
        // sprite gives tiles 64 wide.
        const float scale = canvas->referencePixelsPerUnit / sprite->pixelsPerUnit();
        tileW *= scale;
        tileH *= scale;
    }
    // A tile too small for its rect would mean millions of quads: draw it stretched instead.
    if (tileW <= 0 || tileH <= 0 || (r.width / tileW) * (r.height / tileH) > 20000) {
        // A 300 by 300 rect with 2 by 2 tiles would take 22500 quads, over the limit. Sizes of
        // zero or less also end here, as the loops below would not advance with them.
        AppendMesh(image, alpha);
        return;
    }
    const Matrix4x4 m = image.transform()->localToWorldMatrix();
    Color32 c = Tint(ToColor32(image.color()), alpha);
    // Tiles start at the lower left corner. The small margin keeps rounding in the repeated
    // addition from leaving a sliver of a tile at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += tileH) {
        const float y1 = std::min(y + tileH, r.yMax());
        for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tileW) {
            // In a rect 100 wide with tiles of 64, the second tile runs from 64 to 100 and shows
            // 36/64 = 0.5625 of the sprite's width.
            const float x1 = std::min(x + tileW, r.xMax());
            // Edge tiles show the part of the sprite that fits.
            const float u1 = uv.xMin() + uv.width * (x1 - x) / tileW;
            const float v1 = uv.yMin() + uv.height * (y1 - y) / tileH;
            Vector3 tl = ToScreen(m.MultiplyPoint3x4(Vector3(x, y1, 0)));
            Vector3 tr = ToScreen(m.MultiplyPoint3x4(Vector3(x1, y1, 0)));
            Vector3 br = ToScreen(m.MultiplyPoint3x4(Vector3(x1, y, 0)));
            Vector3 bl = ToScreen(m.MultiplyPoint3x4(Vector3(x, y, 0)));
            // Positions and UVs both go top left, top right, bottom right, bottom left; the two
            // orders must stay in step.
            const float pos[8] = {tl.x, tl.y, tr.x, tr.y, br.x, br.y, bl.x, bl.y};
            const float uvs[8] = {uv.xMin(), v1, u1, v1, u1, uv.yMin(), uv.xMin(), uv.yMin()};
            AppendQuad(pos, uvs, c);
        }
    }
}

}  // namespace engine::Render
