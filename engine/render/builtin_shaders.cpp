/*
 * Holds the renderer's GLSL as raw strings. The text of kCommon declares the uniforms and helper
 * functions the other bodies call, so it has to come before them in the compiled source. The mesh,
 * sea and strip shaders finish with ApplyFog, while the sky computes matching underwater colours
 * itself, so distant things melt into the background. A change to a helper or uniform in kCommon
 * therefore affects several shaders at once.
 */
#include "engine/render/builtin_shaders.h"

namespace eng::BuiltinShaders {

// SkyColor expects a unit direction and adds a wide and a tight glow around the sun. Tonemap
// leaves channels up to 0.8 alone and squeezes the rest toward 1: an input of 1.0 gives about
// 0.93. Above water the fog follows a smooth curve between start and end; with 50 and 150, a point
// 75 away gets about 16 percent fog. Under water the start, end and enabled values are ignored and
// the fog is exponential, about 90 percent at the visibility distance. The max calls keep the
// divisors above zero.
const std::string_view kCommon = R"GLSL(
uniform vec3 u_CameraPos;
uniform vec3 u_SunDir;      // the way sunlight travels
uniform vec3 u_SunColor;    // colour times intensity
uniform vec3 u_FogColor;
uniform vec3 u_FogParams;   // start, end, enabled
uniform vec3 u_SkyZenith;
uniform vec3 u_SkyHorizon;
uniform float u_SunDisc;
uniform float u_Underwater; // 1 while the camera is below the surface
uniform vec3 u_UnderwaterColor;
uniform vec3 u_UnderwaterDeep;
uniform float u_UnderwaterVisibility;
uniform float u_WaterLevel;
uniform float u_Time;

vec3 SkyColor(vec3 dir) {
    float up = dir.y;
    vec3 sky = mix(u_SkyHorizon, u_SkyZenith, pow(clamp(up, 0.0, 1.0), 0.55));
    // Below the horizon the haze thickens instead of showing a hard edge.
    sky = mix(sky, u_SkyHorizon * 0.92, clamp(-up * 6.0, 0.0, 1.0));
    float s = max(dot(dir, -u_SunDir), 0.0);
    sky += u_SunColor * (0.22 * pow(s, 8.0) + 0.35 * pow(s, 64.0));
    return sky;
}

// A soft shoulder instead of a hard clip, so sunlit pale wood keeps its grain.
vec3 Tonemap(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

vec3 UnderwaterColorAt(vec3 worldPos) {
    float depth = clamp((u_WaterLevel - worldPos.y) / 45.0, 0.0, 1.0);
    return mix(u_UnderwaterColor, u_UnderwaterDeep, depth);
}

vec3 ApplyFog(vec3 color, vec3 worldPos) {
    float dist = length(worldPos - u_CameraPos);
    if (u_Underwater > 0.5) {
        float f = 1.0 - exp(-dist * 2.3 / max(u_UnderwaterVisibility, 0.01));
        return mix(color, UnderwaterColorAt(worldPos), clamp(f, 0.0, 1.0));
    }
    if (u_FogParams.z < 0.5) return color;
    float f = clamp((dist - u_FogParams.x) / max(u_FogParams.y - u_FogParams.x, 0.01), 0.0, 1.0);
    return mix(color, u_FogColor, f * f * (3.0 - 2.0 * f));
}
)GLSL";

// Normals use the inverse transpose of the model matrix so they stay perpendicular under uneven
// scale, and are flipped on back faces so both sides light correctly. Point lights fall off with
// the square of the remaining range, so at half range a light gives a quarter of its strength; the
// limit of 8 must match the array sizes. The highlight is multiplied by the diffuse term, which
// keeps it off faces turned from the sun. Emission and rim also apply to unlit materials. Tone
// mapping comes before fog so the fog colour stays unchanged.
const std::string_view kLit = R"GLSL(
#ifdef VERTEX_SHADER
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in mat4 a_Model;  // per instance, locations 4..7
uniform mat4 u_ViewProj;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = transpose(inverse(mat3(a_Model))) * a_Normal;
    v_Color = a_Color;
    v_Uv = a_Uv;
    gl_Position = u_ViewProj * world;
}
#endif
#ifdef FRAGMENT_SHADER
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
layout(location = 0) out vec4 o_Color;
uniform vec4 u_Color;
uniform vec4 u_RimColor;
uniform float u_RimPower;
uniform vec4 u_Emission;
uniform float u_Gloss;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTexST;
uniform float u_Lit;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec4 u_PointPos[8];    // xyz, range
uniform vec4 u_PointColor[8];  // rgb times intensity
uniform int u_PointCount;
uniform vec3 u_ShallowColor;
void main() {
    vec4 albedo = v_Color * u_Color * texture(u_MainTex, v_Uv * u_MainTexST.xy + u_MainTexST.zw);
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(u_CameraPos - v_WorldPos);
    vec3 color = albedo.rgb;
    if (u_Lit > 0.5) {
        vec3 l = -u_SunDir;
        float diff = max(dot(n, l), 0.0);
        vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
        vec3 light = ambient + u_SunColor * diff;
        for (int i = 0; i < 8; ++i) {
            if (i >= u_PointCount) break;
            vec3 d = u_PointPos[i].xyz - v_WorldPos;
            float dist = length(d);
            float range = max(u_PointPos[i].w, 0.001);
            float fall = clamp(1.0 - dist / range, 0.0, 1.0);
            light += u_PointColor[i].rgb * fall * fall * max(dot(n, d / max(dist, 0.0001)), 0.0);
        }
        color = albedo.rgb * light;
        vec3 h = normalize(l + v);
        color += u_SunColor * u_Gloss * pow(max(dot(n, h), 0.0), 48.0) * diff;
    }
    color += u_Emission.rgb;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), max(u_RimPower, 0.01));
    color += u_RimColor.rgb * u_RimColor.a * rim;
    // Seen from above, what lies under the surface takes the water's colour with depth.
    if (u_Underwater < 0.5 && v_WorldPos.y < u_WaterLevel) {
        float sink = clamp((u_WaterLevel - v_WorldPos.y) * 0.35, 0.0, 0.85);
        color = mix(color, u_ShallowColor * 0.6, sink);
    }
    o_Color = vec4(ApplyFog(Tonemap(color), v_WorldPos), albedo.a);
}
#endif
)GLSL";

// Sums up to four Gerstner waves whose phase depends on world position, so moving the grid doesn't
// drag the waves along. Longer waves travel faster, as in deep water. The sideways push q is
// limited per wave so that, with steepness at most 1, crests can't fold over themselves; zero
// amplitude is skipped because it would divide by zero. In the fragment stage, crest height drives
// the foam, which starts at 0.16 and is full at 0.3, and the mix toward the shallow colour. From
// above, the surface is fully opaque from 60 units away, and nearer at grazing angles.
const std::string_view kOcean = R"GLSL(
#ifdef VERTEX_SHADER
layout(location = 0) in vec2 a_Grid;  // metres from the grid centre
uniform mat4 u_ViewProj;
uniform vec2 u_GridOrigin;
uniform vec4 u_Waves[4];  // direction xy, amplitude, wavelength
uniform float u_Steepness;
uniform float u_FadeDistance;
out vec3 v_WorldPos;
out float v_Crest;
void main() {
    vec2 xz = a_Grid + u_GridOrigin;
    vec3 d = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec4 w = u_Waves[i];
        if (w.z == 0.0 || w.w <= 0.0) continue;
        float k = 6.28318530718 / w.w;
        float omega = sqrt(9.81 * k);
        vec2 dir = length(w.xy) > 0.0 ? normalize(w.xy) : vec2(1.0, 0.0);
        float theta = k * dot(dir, xz) - omega * u_Time;
        float q = min(u_Steepness / (k * w.z * 4.0), 1.0) * w.z;
        d.xz += q * dir * cos(theta);
        d.y += w.z * sin(theta);
    }
    // Far away the waves are smaller than a pixel: let them settle flat.
    float fade = 1.0 - smoothstep(u_FadeDistance * 0.4, u_FadeDistance, length(xz - u_CameraPos.xz));
    vec3 world = vec3(xz.x, u_WaterLevel, xz.y) + d * fade;
    v_WorldPos = world;
    v_Crest = d.y * fade;
    gl_Position = u_ViewProj * vec4(world, 1.0);
}
#endif
#ifdef FRAGMENT_SHADER
in vec3 v_WorldPos;
in float v_Crest;
layout(location = 0) out vec4 o_Color;
uniform vec3 u_DeepColor;
uniform vec3 u_ShallowColor;
uniform vec3 u_FoamColor;
uniform vec3 u_UndersideColor;
uniform vec3 u_AmbientSky;
void main() {
    // Flat facets, like the rest of the art: the normal of each triangle.
    vec3 n = normalize(cross(dFdx(v_WorldPos), dFdy(v_WorldPos)));
    if (n.y < 0.0) n = -n;
    vec3 toCam = u_CameraPos - v_WorldPos;
    float dist = length(toCam);
    vec3 v = toCam / max(dist, 0.0001);
    vec3 l = -u_SunDir;
    if (u_Underwater > 0.5) {
        // Looking up: bright inside the window straight overhead, darker toward the edges.
        float window = smoothstep(0.55, 0.95, -v.y);
        vec3 c = mix(u_UndersideColor * 0.55, u_UndersideColor * 1.25 + u_SunColor * 0.1, window);
        c *= 0.85 + 0.3 * max(dot(-n, -l), 0.0);
        // Inside the window what floats on top shows through as a silhouette.
        o_Color = vec4(ApplyFog(c, v_WorldPos), mix(1.0, 0.6, window));
        return;
    }
    float ndv = clamp(dot(n, v), 0.0, 1.0);
    float fresnel = 0.02 + 0.98 * pow(1.0 - ndv, 5.0);
    float facing = clamp(dot(n, l), 0.0, 1.0);
    vec3 water = mix(u_DeepColor, u_ShallowColor, clamp(0.35 + v_Crest * 1.6, 0.0, 1.0));
    water *= 0.55 * u_AmbientSky + 0.75 * facing * u_SunColor;
    vec3 sky = SkyColor(reflect(-v, n));
    vec3 c = mix(water, sky, clamp(fresnel, 0.0, 0.85));
    vec3 h = normalize(l + v);
    c += u_SunColor * pow(max(dot(n, h), 0.0), 180.0) * 1.4;
    float foam = smoothstep(0.16, 0.3, v_Crest) * (1.0 - smoothstep(60.0, 140.0, dist));
    c = mix(c, u_FoamColor * (0.7 + 0.3 * facing), foam * 0.55);
    float alpha = mix(0.82, 1.0, clamp(fresnel * 2.5 + dist / 60.0, 0.0, 1.0));
    o_Color = vec4(ApplyFog(Tonemap(c), v_WorldPos), alpha);
}
#endif
)GLSL";

// Draw with three vertices and no attributes: the IDs give corners (-1, -1), (3, -1) and (-1, 3),
// which cover the screen. Depth is exactly 1, so a strict less-than test would reject it against a
// buffer cleared to 1. The view ray comes from unprojecting the far plane and subtracting the
// camera position. u_SunDisc is compared with a cosine, so a larger value means a smaller disc.
// Clouds returns early near the horizon, which also avoids dividing by zero; its noise weights add
// up to 1, and the cover thresholds rely on that range.
const std::string_view kSky = R"GLSL(
#ifdef VERTEX_SHADER
out vec2 v_Clip;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_Clip = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
#endif
#ifdef FRAGMENT_SHADER
in vec2 v_Clip;
layout(location = 0) out vec4 o_Color;
uniform mat4 u_InvViewProj;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x),
               u.y);
}

// Fair-weather clouds on a flat layer high above, drifting slowly.
float Clouds(vec3 dir) {
    if (dir.y <= 0.02) return 0.0;
    vec2 p = dir.xz / dir.y * 1.6 + vec2(u_Time * 0.004, u_Time * 0.0015);
    float n = 0.55 * Noise(p) + 0.3 * Noise(p * 2.3 + 7.1) + 0.15 * Noise(p * 5.2 + 3.7);
    float cover = smoothstep(0.55, 0.78, n);
    // Thin toward the horizon, where they would crowd into a band.
    return cover * smoothstep(0.02, 0.25, dir.y);
}

void main() {
    vec4 far = u_InvViewProj * vec4(v_Clip, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - u_CameraPos);
    vec3 c;
    if (u_Underwater > 0.5) {
        // Matches the fog at the horizon, darkens into the deep below.
        c = mix(u_UnderwaterColor, u_UnderwaterDeep, smoothstep(0.0, 0.7, -dir.y));
        c = mix(c, u_UnderwaterColor * 1.25, smoothstep(0.0, 0.8, dir.y));
    } else {
        c = SkyColor(dir);
        float s = dot(dir, -u_SunDir);
        c = mix(c, u_SunColor * 1.6, smoothstep(u_SunDisc - 0.0004, u_SunDisc, s));
        float cloud = Clouds(dir);
        vec3 lit = mix(vec3(0.86, 0.88, 0.92), vec3(1.0), 0.5 + 0.5 * pow(max(s, 0.0), 4.0));
        c = mix(c, lit, cloud * 0.85);
    }
    o_Color = vec4(c, 1.0);
}
#endif
)GLSL";

// Vertices arrive already in world space, so there is no model matrix. For additive drawing the
// colour is scaled down by how far fog would have shifted it: a shift of length 0.25 leaves 75
// percent, and a shift of 1 or more leaves nothing. Adding the fogged colour itself would brighten
// the haze behind it. u_Additive changes only this colour; the blend mode is pipeline state that
// the caller must set to match. Alpha isn't changed by fog.
const std::string_view kDynamic = R"GLSL(
#ifdef VERTEX_SHADER
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_ViewProj;
out vec3 v_WorldPos;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
    v_WorldPos = a_Position;
    v_Color = a_Color;
    v_Uv = a_Uv;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
#endif
#ifdef FRAGMENT_SHADER
in vec3 v_WorldPos;
in vec4 v_Color;
in vec2 v_Uv;
layout(location = 0) out vec4 o_Color;
uniform sampler2D u_MainTex;
uniform vec4 u_MainTexST;
uniform vec4 u_Tint;
uniform float u_Additive;
void main() {
    vec4 c = v_Color * u_Tint * texture(u_MainTex, v_Uv * u_MainTexST.xy + u_MainTexST.zw);
    vec3 fogged = ApplyFog(c.rgb, v_WorldPos);
    // Additive light fades out with fog instead of turning the fog colour.
    if (u_Additive > 0.5) fogged = c.rgb * (1.0 - clamp(length(fogged - c.rgb), 0.0, 1.0));
    o_Color = vec4(fogged, c.a);
}
#endif
)GLSL";

}  // namespace eng::BuiltinShaders
