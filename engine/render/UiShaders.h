#pragma once
// UiShaders: the UI pass's GLSL sources. One fragment program per effect and per alpha clip, so a
// plain batch runs none of the effect code: the software rasterizer would run every branch for
// every pixel.
#include <string>

namespace engine::Render::UiShaders {

// The vertex program every UI variant shares.
const char* Vertex();
// The fragment program for `effect` (0 none, 1 grey, 2 bright, 3 blurred backdrop), dropping
// clear pixels when `alphaClip`.
std::string Fragment(int effect, bool alphaClip);

}  // namespace engine::Render::UiShaders
