/*
 * Turns a sprite graphic's settings into a mesh, and tests points against the sprite's alpha or
 * the filled part. Mesh building fits the rect to the sprite's aspect if asked, then picks a
 * populate method by type. Radial drawing and the filled-part test read the same shape table, so
 * both follow the same angles. The sprite and fill setters mark the vertices dirty only on a real
 * change.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine::UI {

namespace {

// The sector a radial fill sweeps. Clockwise starts at cwStart and lowers the angle;
// counter-clockwise starts at cwStart - span and raises it, so both cover the same sector from
// opposite ends.
struct RadialShape {
    Vector2 center;      // normalised
    float cwStart;       // degrees, counter-clockwise from +x
    float span;          // degrees
};

// Callers handle the horizontal and vertical methods first, so the default case serves Radial360.
// Clamping the origin keeps the table index in range. Radial90 at origin 0 pivots on the bottom
// left and sweeps clockwise from 90 degrees (up) to 0 (right).
RadialShape ShapeOf(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Radial90: {
            static const RadialShape shapes[4] = {
                {{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
            return shapes[std::clamp(origin, 0, 3)];
        }
        case Image::FillMethod::Radial180: {
            static const RadialShape shapes[4] = {
                {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
            return shapes[std::clamp(origin, 0, 3)];
        }
        default: {
            static const RadialShape shapes[4] = {
                {{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
            return shapes[std::clamp(origin, 0, 3)];
        }
    }
}

float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

// Where a ray from `center` at `degrees` leaves the unit square.
Vector2 SquareExit(const Vector2& center, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad);
    float dy = std::sin(rad);
    float t = Mathf::Infinity;
    // The nearest wall wins: from (0.5, 0.5) at 0 degrees, t is 0.5 and the exit is (1, 0.5). The
    // margin drops rounding noise: at 90 degrees the cosine may be a tiny negative, which from a
    // pivot on the left edge would give t = 0 and collapse the point onto the pivot.
    if (dx > 1e-6f) t = std::min(t, (1 - center.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -center.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - center.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -center.y / dy);
    if (!std::isfinite(t)) t = 0;
    return Vector2(std::clamp(center.x + dx * t, 0.0f, 1.0f), std::clamp(center.y + dy * t, 0.0f, 1.0f));
}

Vector2 Mix(const Rect& r, const Vector2& n) {
    return Vector2(r.xMin() + r.width * n.x, r.yMin() + r.height * n.y);
}

}  // namespace

void Image::SetSprite(const Ref<Sprite>& value) {
    if (sprite_ == value) return;
    sprite_ = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    float clamped = Mathf::Clamp01(value);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto s = activeSprite();
    auto rt = rectTransform();
    if (!s || !rt) return;
    // The anchors are brought together first, because sizeDelta equals the full size only when
    // they coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(s->rect().width, s->rect().height));
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint) const {
    // Alpha lies in 0..1, so a threshold of 0 or less passes without touching the texture, and one
    // above 1 cannot be met.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    auto s = activeSprite();
    if (!s || s->texture().IsNull()) return true;
    auto tex = s->texture();
    if (!tex->isReadable()) {
        Log::Error("Image '" + name() + "': the alpha hit test needs a readable texture; the press counts as a hit.");
        return true;
    }
    auto rt = rectTransform();
    Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    Vector2 n = Rect::PointToNormalized(rt->rect(), Vector2(local.x, local.y));
    Rect sr = s->rect();
    // Maps the position in the rect to a texel in the sprite's area: with sr.x 64, width 32 and
    // n.x 0.5, px is 80.
    int px = static_cast<int>(std::floor(sr.x + n.x * sr.width));
    int py = static_cast<int>(std::floor(sr.y + n.y * sr.height));
    return tex->GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

bool Image::IsInFilledPart(const Vector2& n) const {
    if (type != Type::Filled) return true;
    if (fillAmount_ >= 1) return true;
    if (fillAmount_ <= 0) return false;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return fillOrigin == 1 ? n.x >= 1 - fillAmount_ : n.x <= fillAmount_;
        case FillMethod::Vertical:
            return fillOrigin == 1 ? n.y >= 1 - fillAmount_ : n.y <= fillAmount_;
        default:
            break;
    }
    RadialShape shape = ShapeOf(fillMethod, fillOrigin);
    Vector2 d(n.x - shape.center.x, n.y - shape.center.y);
    // The angle is undefined at the pivot, which belongs to every sweep, so it counts as filled.
    if (d.sqrMagnitude() < 1e-12f) return true;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // How far the sweep must travel to reach the point. Radial360 at origin 0, clockwise, starts
    // at -90; a point straight left of the centre has a = 180, so delta is Wrap360(-270) = 90,
    // just reached at a fill of 0.25. The tolerance below keeps such border points in.
    float delta = fillClockwise ? Wrap360(shape.cwStart - a) : Wrap360(a - (shape.cwStart - shape.span));
    return delta <= fillAmount_ * shape.span + 1e-4f;
}

float Image::preferredWidth() const {
    auto s = activeSprite();
    return s ? s->rect().width : 0.0f;
}

float Image::preferredHeight() const {
    auto s = activeSprite();
    return s ? s->rect().height : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) const {
    Rect r = rectTransform()->rect();
    auto s = activeSprite();
    if (preserveAspect && s && s->rect().height > 0 && r.height != 0) {
        float spriteAspect = s->rect().width / s->rect().height;
        float rectAspect = r.width / r.height;
        // The pivot shares out the slack. A 200x100 sprite in a 100x100 rect gets h = 50, and a
        // pivot y of 0.5 moves it up by 25.
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r = Rect(r.x, r.y + (r.height - h) * rectTransform()->pivot().y, r.width, h);
        } else {
            float w = r.height * spriteAspect;
            r = Rect(r.x + (r.width - w) * rectTransform()->pivot().x, r.y, w, r.height);
        }
    }
    switch (type) {
        case Type::Sliced:
            PopulateSliced(vh, r);
            break;
        case Type::Filled:
            PopulateFilled(vh, r);
            break;
        default:
            PopulateSimple(vh, r);
            break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, const Rect& r) const {
    auto s = activeSprite();
    Rect uv = s ? s->textureRect() : Rect(0, 0, 1, 1);
    vh.AddRect(r.min(), r.max(), ToColor32(color_), uv.min(), uv.max());
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r) const {
    auto s = activeSprite();
    if (!s || (s->border().x == 0 && s->border().y == 0 && s->border().z == 0 && s->border().w == 0)) {
        PopulateSimple(vh, r);
        return;
    }
    Vector4 b = s->border();
    Rect outer = s->textureRect();
    Vector4 inner = s->innerUV();
    // Border x, y, z, w are left, bottom, right, top. With left 30, right 10 and width 20 the
    // inner edges cross, and both move to 20 * 30 / 40 = 15, leaving the middle column no width.
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    // Borders wider than the rect shrink proportionally, as a sliced sprite does.
    if (xs[1] > xs[2]) xs[1] = xs[2] = r.xMin() + r.width * (b.x / std::max(1e-6f, b.x + b.z));
    if (ys[1] > ys[2]) ys[1] = ys[2] = r.yMin() + r.height * (b.y / std::max(1e-6f, b.y + b.w));
    float us[4] = {outer.xMin(), inner.x, inner.z, outer.xMax()};
    float vs[4] = {outer.yMin(), inner.y, inner.w, outer.yMax()};
    Color32 c = ToColor32(color_);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            vh.AddRect(Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), c, Vector2(us[x], vs[y]),
                       Vector2(us[x + 1], vs[y + 1]));
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r) const {
    if (fillAmount_ <= 0) return;
    auto s = activeSprite();
    Rect uv = s ? s->textureRect() : Rect(0, 0, 1, 1);
    Color32 c = ToColor32(color_);
    auto uvAt = [&](const Vector2& n) { return Vector2(uv.x + uv.width * n.x, uv.y + uv.height * n.y); };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 nMin(0, 0);
        Vector2 nMax(1, 1);
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // Positions and UVs use the same range, so a partial fill crops the sprite instead of
        // squashing it: origin 1 at 0.25 covers 0.75 to 1.
        float& lo = horizontal ? nMin.x : nMin.y;
        float& hi = horizontal ? nMax.x : nMax.y;
        if (fillOrigin == 1) {
            lo = 1 - fillAmount_;
        } else {
            hi = fillAmount_;
        }
        vh.AddRect(Mix(r, nMin), Mix(r, nMax), c, uvAt(nMin), uvAt(nMax));
        return;
    }
    RadialShape shape = ShapeOf(fillMethod, fillOrigin);
    float sweep = fillAmount_ * shape.span;
    float start = fillClockwise ? shape.cwStart : shape.cwStart - shape.span;
    float dir = fillClockwise ? -1.0f : 1.0f;
    // A step spans at most 15 degrees: a 90 degree sweep takes 6 triangles and 7 rim points.
    int steps = std::max(1, static_cast<int>(std::ceil(sweep / 15.0f)));
    int centerIndex = vh.currentVertCount();
    vh.AddVert(Vector3(Mix(r, shape.center).x, Mix(r, shape.center).y, 0), c, uvAt(shape.center));
    for (int i = 0; i <= steps; ++i) {
        Vector2 n = SquareExit(shape.center, start + dir * sweep * static_cast<float>(i) / steps);
        Vector2 p = Mix(r, n);
        vh.AddVert(Vector3(p.x, p.y, 0), c, uvAt(n));
        // Rim point i sits at centerIndex + 1 + i, so the first one only opens the fan.
        if (i > 0) vh.AddTriangle(centerIndex, centerIndex + i, centerIndex + i + 1);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Image)
