/*
 * Holds the settings of an offscreen target; the constructor and both size setters share one
 * check, so width and height stay at least 1.
 */
#include "engine/ui/RenderTexture.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Logs and substitutes 1 rather than failing, so construction still yields an object.
int CheckedSize(int value, const char* what) {
    if (value >= 1) return value;
    Log::Error(std::string("RenderTexture: ") + what + " " + std::to_string(value) + " is below 1; using 1.");
    return 1;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(CheckedSize(width, "width")), height_(CheckedSize(height, "height")), depth_(depth), format_(format) {}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return Ref<RenderTexture>(std::make_shared<RenderTexture>(width, height, depth, format));
}

void RenderTexture::SetWidth(int value) { width_ = CheckedSize(value, "width"); }

void RenderTexture::SetHeight(int value) { height_ = CheckedSize(value, "height"); }

void RenderTexture::SetAntiAliasing(int value) {
    // Tested from the highest step down: 5 becomes 4, and 0 or a negative becomes 1.
    antiAliasing_ = value >= 8 ? 8 : value >= 4 ? 4 : value >= 2 ? 2 : 1;
}

}  // namespace engine
