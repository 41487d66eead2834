#pragma once
// GpuContext: an OpenGL ES 3.0 context to draw with. Offscreen it is an EGL
// context on Mesa's surfaceless platform (no display, no window: frames go to
// a framebuffer object and are read back); on a desktop the window makes one.
//
//   auto gl = GpuContext::CreateOffscreen();
//   if (!gl) return;                     // no EGL device: logged, nothing drawn
//   gl->MakeCurrent();
#include <memory>
#include <string>

namespace engine::Render {

class GpuContext {
public:
    virtual ~GpuContext() = default;
    virtual bool MakeCurrent() = 0;
    // Leaves the calling thread with no current context, so another thread can take this one.
    virtual void Release() {}
    // Shows the window's back buffer; nothing offscreen.
    virtual void Present() {}
    virtual bool offscreen() const = 0;

    // An ES 3.0 context with no surface. Empty, with a logged error saying
    // why, when no EGL display or ES 3 context can be had.
    static std::unique_ptr<GpuContext> CreateOffscreen();
    // Why the last CreateOffscreen failed, for tests that skip.
    static const std::string& lastError();
};

}  // namespace engine::Render
