// The UI pass's batching: the draw state, the queued vertices, and the draw calls they go out in.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/GlCalls.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiPassParts.h"

namespace engine::Render {

namespace {

// The same state apart from the texture and how it is sampled.
bool SameButTexture(auto a, auto b) {
    // Both parameters are copies, so evening out the two texture fields leaves the caller's states
    // untouched, and the defaulted comparison then covers all the other fields.
    b.texture = a.texture;
    b.sampling = a.sampling;
    return a == b;
}

}  // namespace

// Call this before appending vertices: when the new state cannot join the batch, what is queued
// goes out under the old one. An equal state costs nothing, and a batch of white vertices only
// swaps its texture.
void UiPass::Use(const State& state) {
    if (haveState_ && state == state_) return;
    if (haveState_ && batchWhite_ && SameButTexture(state, state_)) {
        // Only white vertices are queued: they draw the same with any texture.
        state_.texture = state.texture;
        state_.sampling = state.sampling;
        glBindTexture(GL_TEXTURE_2D, state_.texture);
        glUniform1i(current_->Uniform("uSampling"), state_.sampling == Sampling::Alpha ? 1 : 0);
        return;
    }
    // Has to come before `state_` changes, because Flush binds `state_.texture` and relies on the
    // program, stencil and scissor still set for the old batch.
    Flush();
    state_ = state;
    haveState_ = true;
    BindState();
}

void UiPass::CaptureBackdrop() {
    // Everything queued so far belongs to the backdrop.
    Flush();
    // The copy lives on unit 1 so that the batch's own texture can stay bound on unit 0.
    glActiveTexture(GL_TEXTURE1);
    if (backdrop_ == 0) {
        glGenTextures(1, &backdrop_);
        glBindTexture(GL_TEXTURE_2D, backdrop_);
        // The texture has a single level, while GL's default minifying filter expects mipmaps and
        // would leave it incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // The copy below defines the image anew at the current size, so a resized target needs no
        // new texture object.
        glBindTexture(GL_TEXTURE_2D, backdrop_);
    }
    // Colour only: a window's surface may have no alpha to copy.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, width_, height_, 0);
    // Use, BindState and Flush bind textures without choosing a unit, so unit 0 must be active
    // again.
    glActiveTexture(GL_TEXTURE0);
}

// Plain graphics leave the bound texture alone: textured, plain, textured with otherwise equal
// states is one draw call. The caller must set `appendWhite_` before appending, or the shader
// would read the kept texture.
void UiPass::UseWhite(const State& state) {
    if (haveState_ && SameButTexture(state, state_)) return;
    Use(state);
}

void UiPass::BindState() {
    const State& state = state_;
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Masks write their shape with the clear pixels dropped.
    GlProgram& program = ProgramFor(state.effect, writingMask_);
    Activate(program);
    glUniform1i(program.Uniform("uSampling"), state.sampling == Sampling::Alpha ? 1 : 0);
    glUniform1f(program.Uniform("uEffectValue"), state.effectValue);
    glUniform3f(program.Uniform("uMarkColor"), state.mark.r, state.mark.g, state.mark.b);
    if (writingMask_) {
        // DrawMaskShape has set the stencil up for writing the shape.
    } else if (state.stencilLevel == 0 || state.stencilCompare == GL_ALWAYS) {
        // Level 0 lies outside every mask, so there is nothing to compare with.
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        // With level 2 and GL_EQUAL, pixels pass only where the stencil holds exactly 2. The
        // GL_KEEP operations below leave the mask shapes intact for later graphics.
        glStencilFunc(state.stencilCompare, state.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (state.clipped) {
        glEnable(GL_SCISSOR_TEST);
        // Edges round outwards so that partly covered pixels stay: a clip from 10.4 to 20.2
        // becomes 10 to 21, 11 pixels wide.
        const int x0 = static_cast<int>(std::floor(state.clip.xMin()));
        const int y0 = static_cast<int>(std::floor(state.clip.yMin()));
        const int x1 = static_cast<int>(std::ceil(state.clip.xMax()));
        const int y1 = static_cast<int>(std::ceil(state.clip.yMax()));
        // GL rejects a negative size and would keep the previous box, so an inverted clip becomes
        // an empty one.
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void UiPass::Flush() {
    if (indices_.empty()) {
        // Vertices that no index refers to draw nothing and take up no batch buffer.
        vertices_.clear();
        return;
    }
    if (batchIndex_ == batches_.size()) {
        BatchBuffer& b = batches_.emplace_back();
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        // The vertex array records the index buffer and the attribute pointers, so it is bound
        // first; binding it again later brings them back. The GL_ARRAY_BUFFER binding is not part
        // of it, which is why each flush binds `vbo` again.
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glEnableVertexAttribArray(0);
        // The offsets 0, 8, 16 and 20 follow the layout of UiVertex (position, uv, colour, white)
        // and must change with it.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(16));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(20));
    }
    BatchBuffer& batch = batches_[batchIndex_++];
    glBindVertexArray(batch.vao);
    glBindBuffer(GL_ARRAY_BUFFER, batch.vbo);
    // Taken before the swap below, after which `indices_` holds the previous frame's indices: with
    // 6 then and 12 now, its size would read 6.
    const auto count = static_cast<GLsizei>(indices_.size());
    // The same batch as last frame, vertex for vertex: its buffers already hold it.
    if (batch.vertices.size() != vertices_.size() ||
        std::memcmp(batch.vertices.data(), vertices_.data(), vertices_.size() * sizeof(UiVertex)) != 0) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                     GL_DYNAMIC_DRAW);
        // Swapping keeps the uploaded vertices for the next comparison and reuses the old
        // allocation; the stale contents are cleared at the end.
        batch.vertices.swap(vertices_);
    }
    if (batch.indices != indices_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_DYNAMIC_DRAW);
        batch.indices.swap(indices_);
    }
    // Uploads (textures, glyphs) may have bound another texture since Use.
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    batchWhite_ = true;
}

// Takes the corners in order around the quad, already in target pixels, and splits it along the
// diagonal from corner 0 to 2. With 8 vertices queued, the indices are 8, 9, 10, 10, 11, 8.
void UiPass::AppendQuad(const float (&pos)[8], const float (&uv)[8], Color32 c) {
    static constexpr uint32_t kOrder[6] = {0, 1, 2, 2, 3, 0};
    const float white = appendWhite_ ? 1.0f : 0.0f;
    // One textured quad ties the batch to its texture until the next flush.
    batchWhite_ = batchWhite_ && appendWhite_;
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({pos[i * 2], pos[i * 2 + 1], uv[i * 2], uv[i * 2 + 1], c.r, c.g, c.b, c.a, white});
    }
    for (uint32_t i : kOrder) indices_.push_back(base + i);
}

void UiPass::AppendVertices(const UI::VertexHelper& vh, const Matrix4x4& m, float alpha) {
    const auto& verts = vh.vertices();
    if (vh.indices().empty()) return;
    const float white = appendWhite_ ? 1.0f : 0.0f;
    batchWhite_ = batchWhite_ && appendWhite_;
    // Each vertex is placed once; the triangles share them through the indices.
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (const UI::UIVertex& v : verts) {
        // `m` takes the vertex to world space and ToScreen takes it on to pixels, so batches can
        // mix graphics with different transforms.
        Vector3 p = ToScreen(m.MultiplyPoint3x4(v.position));
        Color32 c = Tint(v.color, alpha);
        vertices_.push_back({p.x, p.y, v.uv0.x, v.uv0.y, c.r, c.g, c.b, c.a, white});
    }
    for (int32_t i : vh.indices()) {
        if (i < 0 || static_cast<size_t>(i) >= verts.size()) continue;
        indices_.push_back(base + static_cast<uint32_t>(i));
    }
}

}  // namespace engine::Render
