#include "engine/render/UiShaders.h"

namespace engine::Render::UiShaders {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aWhite;
uniform vec2 uScreen;
uniform vec2 uClip;
out vec2 vUv;
out vec4 vColor;
flat out float vWhite;
void main() {
    gl_Position = vec4((aPos / uScreen * 2.0 - 1.0) * uClip.x + uClip.y, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWhite = aWhite;
}
)";

// uSampling 1 reads coverage from the red channel (the glyph atlas); white vertices read nothing,
// as a white texture would give.
// EFFECT 1 greys the colour by uEffectValue (0..1) and tints the grey with uMarkColor (disabled
// looks); 2 multiplies it by uEffectValue (highlights); 3 blurs what lies behind (uBackdrop, a copy
// of the frame so far) over uEffectValue and lays the colour over it by its alpha: a dimmed,
// blurred backdrop.
// ALPHA_CLIP drops clear pixels, so a mask's sprite shape reaches the stencil.
const char* kFragmentBody = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in float vWhite;
uniform sampler2D uTex;
uniform int uSampling;
uniform float uEffectValue;
uniform vec3 uMarkColor;
uniform sampler2D uBackdrop;
uniform highp vec2 uViewport;
out vec4 outColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uSampling == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    if (vWhite > 0.5) t = vec4(1.0);
    vec4 c = t * vColor;
#if EFFECT == 1
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g) * uMarkColor, clamp(uEffectValue, 0.0, 1.0));
#elif EFFECT == 2
    c.rgb = min(c.rgb * uEffectValue, vec3(1.0));
#elif EFFECT == 3
    highp vec2 uv = gl_FragCoord.xy / uViewport;
    highp vec2 step = vec2(uEffectValue * 1.5) / uViewport;
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            float w = exp(-float(x * x + y * y) / 8.0);
            sum += texture(uBackdrop, uv + vec2(float(x), float(y)) * step).rgb * w;
            weights += w;
        }
    }
    c = vec4(mix(sum / weights, vColor.rgb, vColor.a), 1.0);
#endif
#if ALPHA_CLIP
    if (c.a < 0.01) discard;
#endif
    outColor = c;
}
)";

}  // namespace

const char* Vertex() {
    return kVertex;
}

std::string Fragment(int effect, bool alphaClip) {
    return "#version 300 es\n#define EFFECT " + std::to_string(effect) + "\n#define ALPHA_CLIP " +
           std::to_string(alphaClip ? 1 : 0) + "\n" + kFragmentBody;
}

}  // namespace engine::Render::UiShaders
