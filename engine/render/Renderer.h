#pragma once
// Renderer: draws what the engine's world shows (cameras by depth, then the
// UI canvases by sorting layer and order) with OpenGL ES 3.0 into a frame of
// the screen's size, which it can read back as a picture or show in a window.
//
//   auto renderer = Renderer::CreateOffscreen(720, 1280);   // empty when no EGL device exists
//   engine.Step(1.0f / 60);
//   renderer->DrawFrame();
//   renderer->ReadPixels().SavePng("menu.png");
//
// The frame always goes to the renderer's own framebuffer object; a window
// shows it by copying it to its back buffer (Present).
#include <memory>
#include <string>

#include "engine/render/GpuContext.h"
#include "engine/render/PixelImage.h"

namespace engine {
class Texture2D;
}

namespace engine::Render {

class GlThread;

struct FrameStats {
    int drawCalls = 0;
    int uiGraphics = 0;
    int sceneObjects = 0;
};

class Renderer {
public:
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Makes its own offscreen context. Empty, with a logged error, when none can be made.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    // Draws with `context` (a window's). Empty, with a logged error, when set-up fails.
    static std::unique_ptr<Renderer> Create(std::unique_ptr<GpuContext> context, int width, int height);

    int width() const;
    int height() const;
    // Sizes below 1 are refused with a logged error.
    void SetSize(int width, int height);

    // Draws the current world into the frame: first the cameras that target a
    // render texture, each into that texture's framebuffer, then the others
    // and the canvases into the frame.
    void DrawFrame();
    // Draws a frame as DrawFrame does and keeps the GL calls it made; ReplayFrame then runs those
    // calls again, straight on the drawing thread with nothing of the engine: the same batches,
    // the rasterizer's own cost. False (nothing kept) when the renderer draws on the caller's
    // thread or the frame asked GL for an answer, which cannot be replayed.
    bool RecordFrame();
    void ReplayFrame();
    // Waits until the frames asked for are drawn. Offscreen, DrawFrame hands its frame to the
    // drawing thread and returns; ReadPixels waits by itself.
    void Finish();
    // The last frame, top row first, fully opaque as a screen shows it.
    PixelImage ReadPixels();
    // Copies the frame to the context's own framebuffer at `width` x `height`, then shows it.
    void Present(int width, int height);
    // Uploads this texture again on its next use, after its pixels changed.
    void InvalidateTexture(const Texture2D* texture);

    const FrameStats& stats() const;
    // CPU time the drawing thread has spent running GL calls so far, in milliseconds (0 when the
    // renderer draws on the caller's thread).
    double drawingThreadMs() const;
    // How many render textures hold a framebuffer of this renderer now.
    int renderTargetCount() const;
    // The GL renderer and version, e.g. "llvmpipe (LLVM 15.0.6, 256 bits) / OpenGL ES 3.2 Mesa 22.3.6":
    // pictures drawn on the same device match to the bit.
    std::string deviceName();
    GpuContext& context();

private:
    Renderer();
    static std::unique_ptr<Renderer> Build(std::unique_ptr<GpuContext> context, std::unique_ptr<GlThread> gl,
                                           int width, int height);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::Render
