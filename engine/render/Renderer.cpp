/*
 * Owns the GL context, the caches and the two drawing passes, and runs them in a fixed order to
 * make a frame. Build wires the parts together; DrawFrame clears the renderer's framebuffer, draws
 * the scene, then the UI over it, and prunes what is no longer used. Offscreen, a GlThread runs
 * the GL calls; with a window's context they run on the caller's thread. Methods that make GL
 * calls go through Impl::Bind first, so that the calls reach this renderer's context. ReadPixels
 * and Present both take their picture from the same framebuffer.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"
#include "engine/ui/WhiteDraws.h"
#include "engine/render/GlThread.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/ScenePass.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPass.h"

namespace engine::Render {

// Members are destroyed in reverse order, so the caches and targets go before the drawing thread,
// and the thread before the context it uses.
struct Renderer::Impl {
    std::unique_ptr<GpuContext> context;
    // Offscreen, the drawing runs on a thread of its own (declared before the caches, whose
    // destructors still queue their deletions on it); a window's context draws on the caller's.
    std::unique_ptr<GlThread> gl;
    TextureCache textures;
    GlyphCache glyphs;
    RenderTargets targets;
    std::unique_ptr<ScenePass> scene;
    std::unique_ptr<UiPass> ui;
    // The GL calls of the frame RecordFrame kept.
    std::shared_ptr<const std::vector<std::function<void()>>> recorded;
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depthStencil = 0;
    int width = 0;
    int height = 0;
    FrameStats stats;

    // Sends this renderer's GL calls to its context.
    bool Bind() {
        if (gl) {
            gl->MakeCurrent();
            return true;
        }
        // The thread routing is dropped first, so calls made from here on run directly in the
        // context made current below.
        GlThread::ClearCurrent();
        return context && context->MakeCurrent();
    }

    ~Impl() {
        if (!Bind()) return;
        // The UI pass holds a pointer to the scene pass's overlay effects, and both passes refer
        // to the caches and targets; users go before what they use.
        ui.reset();
        scene.reset();
        targets.Clear();
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteRenderbuffers(1, &color);
        if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
        // The caches below give their names back on the drawing thread too; it ends after them.
    }

    // Makes the GL names once and gives them new storage on each call, so a resize keeps the same
    // framebuffer name. The width and height change only after the framebuffer proved complete.
    bool MakeTarget(int w, int h) {
        if (!fbo) glGenFramebuffers(1, &fbo);
        if (!color) glGenRenderbuffers(1, &color);
        if (!depthStencil) glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("render: the frame buffer of " + std::to_string(w) + "x" + std::to_string(h) +
                       " is incomplete");
            return false;
        }
        width = w;
        height = h;
        return true;
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    auto context = GpuContext::CreateOffscreen();
    if (!context) return nullptr;
    // The context moves to the drawing thread: the caller's thread lets it go first.
    context->Release();
    auto gl = std::make_unique<GlThread>(*context);
    // On this return the thread object is destroyed before the context, since locals go in reverse
    // order of declaration.
    if (!gl->ok()) {
        Log::Error("render: the drawing thread could not take the context");
        return nullptr;
    }
    return Build(std::move(context), std::move(gl), width, height);
}

std::unique_ptr<Renderer> Renderer::Create(std::unique_ptr<GpuContext> context, int width, int height) {
    if (!context) {
        Log::Error("render: no drawing context");
        return nullptr;
    }
    return Build(std::move(context), nullptr, width, height);
}

std::unique_ptr<Renderer> Renderer::Build(std::unique_ptr<GpuContext> context, std::unique_ptr<GlThread> gl,
                                          int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("render: frame size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Renderer> r(new Renderer());
    Impl& impl = *r->impl_;
    impl.context = std::move(context);
    impl.gl = std::move(gl);
    if (!impl.Bind()) {
        Log::Error("render: no drawing context");
        return nullptr;
    }
    impl.textures.Init();
    // Without a font the UI still draws; its text is left out.
    impl.glyphs.Init();
    impl.ui = std::make_unique<UiPass>(impl.textures, impl.glyphs);
    impl.scene = std::make_unique<ScenePass>(impl.textures);
    // These pointers lead into Impl and the scene pass, both on the heap, so they stay valid for
    // as long as the UI pass lives.
    impl.ui->SetRenderTargets(&impl.targets);
    impl.ui->SetCanvasEffects(&impl.scene->overlayEffects());
    // Stops at the first failure; r then goes out of scope and ~Impl gives back whatever was
    // already made.
    if (!impl.ui->Init() || !impl.scene->Init() || !impl.MakeTarget(width, height)) return nullptr;
    return r;
}

int Renderer::width() const {
    return impl_->width;
}

int Renderer::height() const {
    return impl_->height;
}

void Renderer::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Error("render: frame size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    if (width == impl_->width && height == impl_->height) return;
    impl_->Bind();
    impl_->MakeTarget(width, height);
}

void Renderer::DrawFrame() {
    Impl& impl = *impl_;
    impl.Bind();
    impl.stats = {};
    UI::WhiteDraws::BeginFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, impl.fbo);
    glViewport(0, 0, impl.width, impl.height);
    // The passes leave state behind, and glClear obeys the scissor box and the write masks.
    // Without these resets parts of the last frame could survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The scene goes first: it fills the overlay effects the UI pass reads, and the UI has to lie
    // on top of it.
    impl.scene->Draw(impl.width, impl.height, &impl.targets, impl.fbo);
    impl.stats.drawCalls += impl.scene->drawCalls();
    impl.stats.sceneObjects = impl.scene->objectsDrawn();
    impl.ui->Draw(impl.width, impl.height);
    impl.stats.drawCalls += impl.ui->drawCalls();
    impl.stats.uiGraphics = impl.ui->graphicsDrawn();
    UI::WhiteDraws::EndFrame();
    // Pruning waits until both passes are done, while the context is still bound for the
    // deletions.
    impl.textures.Prune();
    impl.targets.Prune();
    // The drawing thread starts on the frame while the caller goes on.
    if (impl.gl) impl.gl->Flush();
}

bool Renderer::RecordFrame() {
    Impl& impl = *impl_;
    impl.recorded.reset();
    if (!impl.gl) return false;
    auto frame = std::make_shared<std::vector<std::function<void()>>>();
    // The thread writes into the vector through this raw pointer, so recording is ended with null
    // before the frame is moved into recorded.
    impl.gl->Record(frame.get());
    DrawFrame();
    impl.gl->Record(nullptr);
    if (impl.gl->recordedAnswers()) return false;
    impl.recorded = std::move(frame);
    return true;
}

void Renderer::ReplayFrame() {
    Impl& impl = *impl_;
    if (!impl.gl || !impl.recorded) return;
    // The queued call holds its own share of the frame, so a later RecordFrame can reset recorded
    // while the replay is still waiting.
    impl.gl->Post([frame = impl.recorded] {
        for (const auto& call : *frame) call();
    });
    impl.gl->Flush();
}

void Renderer::Finish() {
    Impl& impl = *impl_;
    impl.Bind();
    if (impl.gl) {
        impl.gl->Finish();
    } else {
        glFinish();
    }
}

PixelImage Renderer::ReadPixels() {
    Impl& impl = *impl_;
    impl.Bind();
    PixelImage out;
    out.width = impl.width;
    out.height = impl.height;
    out.rgba.resize(static_cast<size_t>(impl.width) * impl.height * 4);
    std::vector<uint8_t> rows(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl.fbo);
    // Rows are packed without padding, so the row starts lie exactly width * 4 bytes apart, as the
    // copy below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, impl.width, impl.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run from the bottom; pictures from the top.
    const size_t stride = static_cast<size_t>(impl.width) * 4;
    // For a height of 3, output row 0 takes GL row 2, row 1 takes row 1 and row 2 takes row 0.
    for (int y = 0; y < impl.height; ++y) {
        std::copy_n(rows.data() + static_cast<size_t>(impl.height - 1 - y) * stride, stride,
                    out.rgba.data() + static_cast<size_t>(y) * stride);
    }
    // Alpha is the fourth byte of a pixel: indices 3, 7, 11 and so on. Blending can leave other
    // values there.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

void Renderer::Present(int width, int height) {
    Impl& impl = *impl_;
    impl.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Scales the frame to the given size, without keeping its proportions; linear filtering
    // smooths it when the sizes differ.
    glBlitFramebuffer(0, 0, impl.width, impl.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, impl.fbo);
    if (impl.gl) {
        // A raw pointer is enough here because Impl destroys the thread before the context.
        // Showing is queued behind the blit, so it runs after it and on the thread that holds the
        // context.
        GpuContext* context = impl.context.get();
        impl.gl->Post([context] { context->Present(); });
        impl.gl->Flush();
    } else {
        impl.context->Present();
    }
}

void Renderer::InvalidateTexture(const Texture2D* texture) {
    impl_->Bind();
    impl_->textures.Invalidate(texture);
}

int Renderer::renderTargetCount() const {
    return impl_->targets.count();
}

const FrameStats& Renderer::stats() const {
    return impl_->stats;
}

double Renderer::drawingThreadMs() const {
    return impl_->gl ? impl_->gl->cpuMs() : 0.0;
}

std::string Renderer::deviceName() {
    impl_->Bind();
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        // glGetString gives null on an error, and a std::string must not be built from null.
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("unknown");
    };
    return text(GL_RENDERER) + " / " + text(GL_VERSION);
}

GpuContext& Renderer::context() {
    return *impl_->context;
}

}  // namespace engine::Render
