/*
 * Keeps a map from a render texture's address to the GL buffers made for it. Acquire looks the
 * entry up and compares it with the texture's current settings, then either resolves and returns
 * it or deletes it and builds a new one. A framebuffer GL refused stays in the map as an entry
 * whose names are all 0. Because an address can be used again after its object dies, an entry also
 * holds a weak owner, which Acquire compares and Prune tests. Creating, resolving and deleting all
 * need the GL context current.
 */
#include "engine/render/RenderTargets.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/GlCalls.h"
#include "engine/ui/RenderTexture.h"

namespace engine::Render {

namespace {

// Compares shared ownership, not pointers: two weak pointers match when neither sorts before the
// other. This also works once they have expired, when lock() would give null for both.
bool SameOwner(const std::weak_ptr<const Object>& a, const std::weak_ptr<const Object>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Whether the target no longer belongs to a live render texture.
bool Stale(const RenderTargets::Target& target) {
    auto owner = target.owner.lock();
    if (!owner || owner->IsDestroyed()) return true;
    const auto* rt = dynamic_cast<const RenderTexture*>(owner.get());
    // A refused entry has fbo 0, and Acquire never called Create for it, so IsCreated() counts
    // only for entries with a framebuffer. Otherwise Prune could drop the remembered refusal and
    // the next Acquire would try and log again.
    return !rt || (target.fbo && !rt->IsCreated());
}

}  // namespace

void RenderTargets::Delete(Target& target) {
    if (target.fbo) glDeleteFramebuffers(1, &target.fbo);
    if (target.resolveFbo) glDeleteFramebuffers(1, &target.resolveFbo);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    if (target.drawColor) glDeleteRenderbuffers(1, &target.drawColor);
    target.fbo = target.resolveFbo = target.color = target.depth = target.drawColor = 0;
}

void RenderTargets::Resolve(const Target& t) {
    if (!t.fbo || !t.resolveFbo) return;
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor box clips blits too; one left by a pass would keep part of the colour texture
    // out of date.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFbo);
    // Source and destination rectangles are the same because OpenGL ES 3.0 does not allow a
    // multisample resolve to scale or shift.
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

const RenderTargets::Target* RenderTargets::Acquire(RenderTexture& texture) {
    if (texture.IsDestroyed()) return nullptr;
    const std::weak_ptr<const Object> owner = texture.weak_from_this();
    const int w = texture.width(), h = texture.height();
    const int depthBits = texture.depth() > 0 ? texture.depth() : 0;
    const int wantedSamples = texture.antiAliasing() > 1 ? texture.antiAliasing() : 1;
    auto it = targets_.find(&texture);
    if (it != targets_.end()) {
        Target& t = it->second;
        // Another texture at a freed address, a released texture or new settings: start over.
        if (SameOwner(t.owner, owner) && (texture.IsCreated() || !t.fbo) && t.width == w && t.height == h &&
            t.depthBits == depthBits && t.wantedSamples == wantedSamples) {
            // A framebuffer GL refused stays refused until the settings change (logged once).
            if (t.fbo) Resolve(t);
            return t.fbo ? &t : nullptr;
        }
        Delete(t);
        targets_.erase(it);
    }
    Target t;
    t.owner = owner;
    t.width = w;
    t.height = h;
    t.depthBits = depthBits;
    t.wantedSamples = wantedSamples;
    GLint maxSamples = 1;
    if (wantedSamples > 1) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With 8 samples wanted and a GL maximum of 4, samples becomes 4 while wantedSamples stays 8.
    // The match above compares wantedSamples, so the clamped target is found again instead of
    // being rebuilt on each call.
    t.samples = wantedSamples < maxSamples ? wantedSamples : static_cast<int>(maxSamples > 1 ? maxSamples : 1);
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with the one level made here the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Made in the middle of a pass (a raw image showing a texture no camera drew
    // into yet): what the clear below changes is put back afterwards.
    GLint previous = 0, viewport[4] = {0, 0, 0, 0};
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}, depthMask = GL_TRUE;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // A depth of 24 or 32 gets the 24-bit format; 1 to 16 gets the 16-bit one.
    const GLenum depthFormat = depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
    bool complete = false;
    if (t.samples > 1) {
        // Drawn into multisampled buffers, resolved into the texture's own framebuffer.
        glGenFramebuffers(1, &t.resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        // Checked while this framebuffer is bound; the later check covers the multisampled one. A
        // resolve needs both complete.
        const bool resolvable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glGenRenderbuffers(1, &t.drawColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.drawColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.drawColor);
        if (depthBits > 0) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, depthFormat, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        complete = resolvable && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete) {
            // No multisampled buffers here: one sample a pixel, drawn straight into the texture.
            glDeleteFramebuffers(1, &t.fbo);
            if (t.depth) glDeleteRenderbuffers(1, &t.depth);
            glDeleteRenderbuffers(1, &t.drawColor);
            // The resolve framebuffer already has the colour texture attached, so it becomes the
            // one drawn into. With resolveFbo at 0 Resolve does nothing, and samples = 1 leads
            // into the next block, which adds a depth buffer of one sample.
            t.fbo = t.resolveFbo;
            t.resolveFbo = t.depth = t.drawColor = 0;
            t.samples = 1;
        }
    }
    if (t.samples == 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        if (depthBits > 0) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (complete) {
        // glClear obeys the scissor box and the write masks, so all are opened first; a mask left
        // closed would keep undefined contents in the new storage.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 0);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // With multisampling the clear reached the draw buffer alone; this carries the transparent
    // black into the colour texture.
    if (complete) Resolve(t);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glDepthMask(depthMask);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (!complete) {
        Log::Error("render: the frame buffer of render texture \"" + texture.name() + "\" (" + std::to_string(w) +
                   "x" + std::to_string(h) + ") is incomplete; it is left out");
        // Delete sets the names to 0 before the entry is stored. The next Acquire with the same
        // settings finds fbo 0 and returns null without another attempt.
        Delete(t);
        targets_[&texture] = t;
        return nullptr;
    }
    texture.Create();
    // The pointer leads into the map. It survives the insertion of other entries, but not a Prune,
    // Clear or later Acquire that erases this one.
    return &(targets_[&texture] = t);
}

void RenderTargets::Prune() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (Stale(it->second)) {
            Delete(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void RenderTargets::Clear() {
    for (auto& [key, target] : targets_) Delete(target);
    targets_.clear();
}

}  // namespace engine::Render
