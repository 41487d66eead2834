#pragma once
// RenderTexture: an offscreen target a camera renders into, as data. The
// drawing back end allocates the pixels; headless only the settings exist.
//
//   auto rt = RenderTexture::Create(512, 512, 24);
//   camera->targetTexture = rt;    // the camera's aspect now follows 512 x 512
#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, Shadowmap, RGB565, ARGB4444, ARGB1555, Default, R8, RHalf };
REFLECT_ENUM(RenderTextureFormat, "engine.RenderTextureFormat", ARGB32, Depth, ARGBHalf, Shadowmap, RGB565, ARGB4444,
             ARGB1555, Default, R8, RHalf)

class RenderTexture : public Object {
public:
    RenderTexture() = default;
    // Sizes below 1 become 1 (with a logged error); depth is 0, 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::Default);
    static Ref<RenderTexture> Create(int width, int height, int depth = 24,
                                     RenderTextureFormat format = RenderTextureFormat::Default);

    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int value);
    void SetHeight(int value);
    int depth() const { return depth_; }
    void SetDepth(int value) { depth_ = value; }
    RenderTextureFormat format() const { return format_; }
    void SetFormat(RenderTextureFormat value) { format_ = value; }
    // Samples per pixel: 1, 2, 4 or 8; other values are rounded down to one of them.
    int antiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int value);

    // Whether the back end holds pixels for it (Create / Release); headless just a flag.
    bool IsCreated() const { return created_; }
    bool Create() {
        created_ = true;
        return true;
    }
    void Release() { created_ = false; }

private:
    int width_ = 256;
    int height_ = 256;
    int depth_ = 24;
    int antiAliasing_ = 1;
    RenderTextureFormat format_ = RenderTextureFormat::Default;
    bool created_ = false;
};

}  // namespace engine
