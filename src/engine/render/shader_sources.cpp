/*
 * Holds the GLSL text of the programs for lit meshes, depth, sky, effects, flat canvases and edge
 * smoothing. Adjacent string literals join into one source, which is how the shared colour and fog
 * helpers land between a shader's declarations and its main. Lit, sky and effect shaders turn sRGB
 * vertex or texture colours linear where they have them, calculate in linear light and encode to
 * sRGB as the last step, so their output must not be encoded again. Each raw string begins
 * directly with the version directive, because GLSL ES 3.00 accepts nothing before it, not even a
 * line break.
 */
#include "engine/render/shader_sources.h"

namespace engine::shaders {

// Shared by every program that lights or fogs: colour conversions, the soft roll-off and fog.
#define FILIZ_COMMON                                                                            \
    "vec3 ToLinear(vec3 c) {\n"                                                                 \
    "    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));\n"       \
    "}\n"                                                                                       \
    "vec3 ToSrgb(vec3 c) {\n"                                                                   \
    "    c = clamp(c, 0.0, 1.0);\n"                                                             \
    "    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));\n" \
    "}\n"

// Returns how much fog covers a point, from 0 to 1. The mode travels as a float, so it is compared
// at the midpoints 0.5 and 1.5. Linear fog from 10 to 50 m gives (30 - 10) / 40 = 0.5 at 30 m, and
// the 0.001 floor avoids dividing by zero when start equals end. Exponential squared fog of
// density 0.02 gives k = 1 at 50 m, so about 0.63. A shader that splices this in must not declare
// uCameraPos itself, as the text already does.
#define FILIZ_FOG                                                                                  \
    "uniform vec4 uFog;\n" /* start, end, density, mode: 0 off, 1 linear, 2 exponential squared */ \
    "uniform vec3 uFogColor;\n"                                                                    \
    "uniform vec3 uCameraPos;\n"                                                                   \
    "float FogAmount(vec3 world) {\n"                                                              \
    "    float d = distance(world, uCameraPos);\n"                                                 \
    "    if (uFog.w < 0.5) return 0.0;\n"                                                          \
    "    if (uFog.w < 1.5) return clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n"  \
    "    float k = uFog.z * d;\n"                                                                  \
    "    return 1.0 - exp(-k * k);\n"                                                              \
    "}\n"

// Moves a vertex to world space first, because shadows, point lights and fog all need the world
// position in the fragment shader. Only the vertex colour goes through ToLinear; uTint multiplies
// the result and is therefore taken as linear. The normal is left at whatever length the matrix
// gives it, since the fragment shader normalises it after interpolation.
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTint;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
)" FILIZ_COMMON R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a) * uTint;
    gl_Position = uViewProjection * world;
}
)";

// Sunlight alone is shadowed; ambient and point light stay. Taps averages four depth comparisons
// and counts points outside the map as lit. Sampling is shifted along the normal so that a surface
// does not shadow itself, and a zero in uShadowParams.x or y switches that map off. Taking the
// minimum of both maps keeps overlapping shadows from darkening twice. A point light's w is its
// range and must not be zero: at half range q is 0.25 and the falloff 0.5625 / 2 = 0.28. RollOff
// leaves values up to 0.8 alone and bends 1.0 to about 0.93, never exceeding 1.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform int uReceiveShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunLight;
uniform float uShadowStrength;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uPointCount;
uniform vec4 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform sampler2DShadow uStaticShadow;
uniform sampler2DShadow uDynamicShadow;
uniform mat4 uStaticShadowMatrix;
uniform mat4 uDynamicShadowMatrix;
uniform vec4 uShadowParams;
uniform float uExposure;
out vec4 fragColor;
)" FILIZ_COMMON FILIZ_FOG R"(
float Taps(sampler2DShadow map, mat4 m, vec3 world, float texel) {
    vec4 p = m * vec4(world, 1.0);
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float r = texel * 1.2;
    float s = texture(map, vec3(p.xy + vec2(-0.94, -0.34) * r, p.z));
    s += texture(map, vec3(p.xy + vec2(0.94, 0.34) * r, p.z));
    s += texture(map, vec3(p.xy + vec2(-0.34, 0.94) * r, p.z));
    s += texture(map, vec3(p.xy + vec2(0.34, -0.94) * r, p.z));
    return s * 0.25;
}
float Sunlit(vec3 world, vec3 n) {
    float lit = 1.0;
    if (uShadowParams.x > 0.0) {
        lit = Taps(uStaticShadow, uStaticShadowMatrix, world + n * uShadowParams.x * 1.5, uShadowParams.z);
    }
    if (uShadowParams.y > 0.0) {
        lit = min(lit, Taps(uDynamicShadow, uDynamicShadowMatrix, world + n * uShadowParams.y * 1.5,
                            uShadowParams.w));
    }
    return lit;
}
vec3 RollOff(vec3 c) {
    const float knee = 0.8;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}
void main() {
    vec3 base = vColor.rgb;
    vec3 color = base;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float up = n.y;
        vec3 light = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
        float ndl = max(dot(n, -uSunDirection), 0.0);
        if (ndl > 0.0) {
            float lit = uReceiveShadows == 1 ? Sunlit(vWorld, n) : 1.0;
            light += uSunLight * ndl * (1.0 - uShadowStrength * (1.0 - lit));
        }
        for (int i = 0; i < 8; ++i) {
            if (i >= uPointCount) break;
            vec3 d = uPointPosition[i].xyz - vWorld;
            float dist = length(d);
            // Bright close by and fading smoothly to nothing at the range, so lamps leave pools, not floods.
            float q = (dist * dist) / (uPointPosition[i].w * uPointPosition[i].w);
            float window = clamp(1.0 - q, 0.0, 1.0);
            float falloff = window * window / (1.0 + 4.0 * q);
            float wrap = max(dot(n, d / max(dist, 1e-4)) * 0.8 + 0.2, 0.0);
            light += uPointColor[i] * (falloff * wrap);
        }
        color = base * light;
    }
    color = RollOff((color + uEmission) * uExposure);
    color = mix(color, uFogColor, FogAmount(vWorld));
    fragColor = vec4(ToSrgb(color), vColor.a);
}
)";

// Transforms positions only, through the same world-space step as kLitVertex. The position sits at
// location 0 in both, so one vertex layout serves either program and the other attributes are
// simply not read.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// The body is empty because depth comes from the rasterised position, yet OpenGL ES needs a
// fragment shader to link a program. No colour output is declared, so a colour buffer that is
// written during this pass would get undefined values.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Makes one triangle that covers the screen from gl_VertexID alone, so a draw of three vertices
// needs no buffer. Ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3); the parts beyond 1 are
// clipped. With z equal to w the depth is 1.0, the far plane, so against a depth buffer cleared to
// 1 the test must accept equal values.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Finds the view direction by unprojecting the pixel on the near and far planes and subtracting,
// which cancels the camera's position. Below the horizon up is clamped to 0, so the horizon colour
// continues downwards. The power 600 draws the tight sun disc and the power 12 its wide halo.
// Stars come from a grid over the direction: at uStars = 1 a cell holds one when its hash exceeds
// 0.94, about 6 % of cells. Everything hashes from the cell, so stars keep their place and
// brightness from frame to frame, and they fade out towards the horizon.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPos;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunGlow;
uniform float uStars;
out vec4 fragColor;
)" FILIZ_COMMON R"(
float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
    vec4 w = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 n = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(w.xyz / w.w - n.xyz / n.w);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 color = mix(uSkyHorizon, uSkyTop, pow(up, 0.6));
    float toSun = max(dot(dir, -uSunDirection), 0.0);
    color += uSunGlow * (pow(toSun, 600.0) * 2.0 + pow(toSun, 12.0) * 0.12);
    if (uStars > 0.0) {
        vec3 p = dir * 90.0;
        vec3 cell = floor(p);
        float h = Hash(cell);
        if (h > 1.0 - 0.06 * uStars) {
            vec3 centre = cell + 0.5 + (vec3(Hash(cell + 7.1), Hash(cell + 3.3), Hash(cell + 5.7)) - 0.5) * 0.6;
            float d = length(p - centre);
            float twinkle = 0.6 + 0.4 * Hash(cell + 1.7);
            color += vec3(smoothstep(0.22, 0.0, d) * twinkle * smoothstep(0.0, 0.25, up));
        }
    }
    fragColor = vec4(ToSrgb(color), 1.0);
}
)";

// Takes positions already in world space, so there is no model matrix and quads from many objects
// can share one draw. uFlipV mirrors v, turning 0.25 into 0.75, for textures whose rows run the
// other way.
const char* const kEffectVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform int uFlipV;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
)" FILIZ_COMMON R"(
void main() {
    vWorld = aPosition;
    vUv = uFlipV == 1 ? vec2(aUv.x, 1.0 - aUv.y) : aUv;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Sprites, lines and particles: unlit, fogged; mode 1 shapes a soft round dot out of each quad.
const char* const kEffectFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform int uAdditive;
uniform float uExposure;
out vec4 fragColor;
)" FILIZ_COMMON FILIZ_FOG R"(
void main() {
    vec4 c = vColor;
    if (uMode == 1) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= smoothstep(1.0, 0.45, r);
    } else {
        vec4 t = texture(uTexture, vUv);
        c *= vec4(ToLinear(t.rgb), t.a);
    }
    if (c.a <= 0.002) discard;
    vec3 color = c.rgb * uExposure;
    float fog = FogAmount(vWorld);
    if (uAdditive == 1) {
        fragColor = vec4(ToSrgb(color * c.a * (1.0 - fog)), 1.0);
    } else {
        fragColor = vec4(ToSrgb(mix(color, uFogColor, fog)), c.a);
    }
}
)";

// The interface: sRGB in, sRGB out, blended as designers expect of flat pictures.
const char* const kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
uniform int uFlipV;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uFlipV == 1 ? vec2(aUv.x, 1.0 - aUv.y) : aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// Always samples the texture, so a plain coloured shape needs a white one bound. The colour is not
// multiplied by alpha here, which leaves that to the blend function: half-transparent texture and
// vertex give alpha 0.25 with the full product colour.
const char* const kCanvasFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Smooths stair-stepped edges: finds the edge's direction from the luminance around each pixel and blends along it,
// falling back to a narrower blend where the wide one would overshoot the neighbourhood's range.
const char* const kFxaaFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform sampler2D uTexture;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec3 m = texture(uTexture, uv).rgb;
    float lNW = Luma(texture(uTexture, uv + vec2(-1.0, -1.0) * uTexel).rgb);
    float lNE = Luma(texture(uTexture, uv + vec2(1.0, -1.0) * uTexel).rgb);
    float lSW = Luma(texture(uTexture, uv + vec2(-1.0, 1.0) * uTexel).rgb);
    float lSE = Luma(texture(uTexture, uv + vec2(1.0, 1.0) * uTexel).rgb);
    float lM = Luma(m);
    float lo = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float hi = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    if (hi - lo < max(0.0312, hi * 0.125)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uTexture, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uTexture, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uTexture, uv - dir * 0.5).rgb + texture(uTexture, uv + dir * 0.5).rgb);
    float lB = Luma(b);
    fragColor = vec4((lB < lo || lB > hi) ? a : b, 1.0);
}
)";

#undef FILIZ_COMMON
#undef FILIZ_FOG

}  // namespace engine::shaders
