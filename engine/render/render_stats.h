#pragma once
// What the last frame drew, for benchmarks, tests and the debug overlay.
namespace eng {

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // GL draw calls issued (0 without a GL context)
    int batches = 0;    // instanced groups across all cameras
    int instances = 0;  // mesh instances across all cameras
    int culled = 0;     // renderers outside a camera's view
    long long triangles = 0;
    int particles = 0;
    int lines = 0;
};

}  // namespace eng
