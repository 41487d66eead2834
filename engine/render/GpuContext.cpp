#include "engine/render/GpuContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/Log.h"

namespace engine::Render {

namespace {

std::string& LastError() {
    static std::string error;
    return error;
}

std::unique_ptr<GpuContext> Fail(const std::string& message) {
    LastError() = message;
    Log::Error("render: " + message);
    return nullptr;
}

class EglOffscreenContext : public GpuContext {
public:
    EglOffscreenContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
    ~EglOffscreenContext() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    bool MakeCurrent() override {
        return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }
    void Release() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
    bool offscreen() const override { return true; }

private:
    EGLDisplay display_;
    EGLContext context_;
};

// The surfaceless platform needs no X server or DRM device; Mesa answers it
// with its software rasterizer when there is no GPU.
EGLDisplay OpenDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) return d;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// One display for the process, initialised on first use and never
// terminated: terminating unloads Mesa's driver, and each later context would
// load it again (and leave what the driver keeps for the process unnamed).
EGLDisplay SharedDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        EGLDisplay d = OpenDisplay();
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY) {
            failure = "no EGL display (is libegl-mesa0 installed?)";
        } else if (!eglInitialize(d, &major, &minor)) {
            failure = "EGL display could not be initialised (error " + std::to_string(eglGetError()) + ")";
        } else {
            display = d;
        }
    }
    error = failure;
    return display;
}

}  // namespace

const std::string& GpuContext::lastError() {
    return LastError();
}

std::unique_ptr<GpuContext> GpuContext::CreateOffscreen() {
    std::string error;
    EGLDisplay display = SharedDisplay(error);
    if (display == EGL_NO_DISPLAY) return Fail(error);
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail("EGL has no OpenGL ES API");
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    EGLConfig chosen = nullptr;
    if (eglChooseConfig(display, configAttribs, &config, 1, &count) && count > 0) chosen = config;
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // Without a config, EGL_KHR_no_config_context lets the context be made anyway.
    EGLContext context = eglCreateContext(display, chosen, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        return Fail("no OpenGL ES 3.0 context (EGL error " + std::to_string(eglGetError()) + ")");
    }
    auto result = std::make_unique<EglOffscreenContext>(display, context);
    if (!result->MakeCurrent()) return Fail("the OpenGL ES context could not be made current");
    LastError().clear();
    return result;
}

}  // namespace engine::Render
