/*
 * Wraps the GL functions for code in engine::Render under GL's own names, so that a call is made
 * on the GlThread current on the calling thread, or right here when there is none. Calls without
 * an answer are queued through Send or Post and may run after the wrapper has returned; calls that
 * return a value or fill the caller's memory go through Ask, which waits. Data that a queued
 * upload, delete or matrix call gets by pointer is copied first. The wrappers count on the drawing
 * thread keeping the order of the calls, as GL state depends on it.
 */
#include "engine/render/GlCalls.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/render/GlThread.h"

namespace engine::Render {

namespace {

// GL_UNPACK_ALIGNMENT as last set through glPixelStorei: the row length of uploaded pixels.
GLint unpackAlignment = 4;

// Gives the size CopyPixels reckons with: GL_RGB with GL_UNSIGNED_BYTE is 3 bytes, GL_RG with
// GL_HALF_FLOAT is 4. A format not listed counts as four channels and a type not listed as one
// byte per channel, so a new format or type has to be checked against these defaults; the result
// decides how much of the caller's memory is read.
int BytesPerPixel(GLenum format, GLenum type) {
    int channels = 4;
    switch (format) {
        case GL_RED:
        case GL_ALPHA:
        case GL_LUMINANCE:
        case GL_RED_INTEGER:
            channels = 1;
            break;
        case GL_RG:
        case GL_LUMINANCE_ALPHA:
            channels = 2;
            break;
        case GL_RGB:
            channels = 3;
            break;
        default:
            break;
    }
    switch (type) {
        case GL_UNSIGNED_SHORT:
        case GL_HALF_FLOAT:
            return channels * 2;
        case GL_FLOAT:
        case GL_UNSIGNED_INT:
            return channels * 4;
        // Packed types hold a whole pixel in one 16-bit value, so the channel count plays no part.
        case GL_UNSIGNED_SHORT_5_6_5:
        case GL_UNSIGNED_SHORT_4_4_4_4:
        case GL_UNSIGNED_SHORT_5_5_5_1:
            return 2;
        default:
            return channels;
    }
}

// The bytes an upload of width x height pixels reads from `pixels`, rows padded to the alignment.
std::vector<uint8_t> CopyPixels(const void* pixels, GLsizei width, GLsizei height, GLenum format, GLenum type) {
    // Null pixels ask GL for storage without contents, so there is nothing to copy. The callers
    // look at the original pointer again to pass null on.
    if (!pixels || width <= 0 || height <= 0) return {};
    // Keeps the divisor below at 1 or more, whatever value was recorded.
    const auto align = static_cast<size_t>(std::max(unpackAlignment, 1));
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(BytesPerPixel(format, type));
    // Rounds a row up to the alignment. Five GL_RGB byte pixels make a row of 15 and, at alignment
    // 4, a stride of 16.
    const size_t stride = (row + align - 1) / align * align;
    // The last row is counted without padding, since GL does not read any after it and the
    // caller's buffer may end there. Three rows of the example above take 16 * 2 + 15 = 47 bytes.
    const size_t bytes = stride * static_cast<size_t>(height - 1) + row;
    const auto* from = static_cast<const uint8_t*>(pixels);
    return std::vector<uint8_t>(from, from + bytes);
}


// Queues `call` for the drawing thread current on this thread, or makes it here when there is none.
template <class Call>
void Send(Call&& call) {
    // A posted call can outlive the wrapper that made it, so whatever is passed here must own its
    // data. That is why the wrappers below capture by value.
    if (GlThread* t = GlThread::Current()) {
        t->Post(std::forward<Call>(call));
    } else {
        call();
    }
}

// Makes `call` on the drawing thread current on this thread and waits for its answer, or makes it
// here when there is none.
template <class Call>
auto Ask(Call&& call) {
    // The caller stays blocked until Run returns, so lambdas given to Ask may capture by reference
    // and write straight into the caller's memory.
    GlThread* t = GlThread::Current();
    // A void call needs its own branch, because a variable of type void can't be declared to hold
    // the result.
    if constexpr (std::is_void_v<decltype(call())>) {
        if (t) {
            t->Run(call);
        } else {
            call();
        }
    } else {
        if (!t) return call();
        // Lives on the waiting thread's stack and is filled in by the drawing thread; it is read
        // only after Run has returned.
        decltype(call()) result{};
        t->Run([&] { result = call(); });
        return result;
    }
}

}  // namespace

// The pattern for the calls that take plain values: they are captured by value and queued. The
// leading :: is essential, because without it the name would find this wrapper and the call would
// post itself again instead of reaching GL.
void glActiveTexture(GLenum texture) {
    Send([=] { ::glActiveTexture(texture); });
}

void glAttachShader(GLuint program, GLuint shader) {
    Send([=] { ::glAttachShader(program, shader); });
}

void glBindBuffer(GLenum target, GLuint buffer) {
    Send([=] { ::glBindBuffer(target, buffer); });
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    Send([=] { ::glBindFramebuffer(target, framebuffer); });
}

void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    Send([=] { ::glBindRenderbuffer(target, renderbuffer); });
}

void glBindTexture(GLenum target, GLuint texture) {
    Send([=] { ::glBindTexture(target, texture); });
}

void glBindVertexArray(GLuint array) {
    Send([=] { ::glBindVertexArray(array); });
}

void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) {
    Send([=] { ::glBlendFuncSeparate(sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha); });
}

void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) {
    Send([=] { ::glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter); });
}

// With a drawing thread, the caller may free or change its data as soon as this returns, since the
// queued call carries its own copy of size bytes.
void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) {
    GlThread* t = GlThread::Current();
    // Without a drawing thread GL reads the data before returning, so the copy is spared.
    if (!t) return ::glBufferData(target, size, data, usage);
    std::vector<uint8_t> copy;
    if (data) copy.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    // The captured data pointer is only tested for null here, never read, as its memory may be
    // gone by now. Null has to arrive as null, because it asks for storage without contents.
    t->Post([=, copy = std::move(copy)] { ::glBufferData(target, size, data ? copy.data() : nullptr, usage); });
}

// Has to wait for the status, and so also for the attachment calls queued before it, which decide
// that status.
GLenum glCheckFramebufferStatus(GLenum target) {
    return Ask([&] { return ::glCheckFramebufferStatus(target); });
}

void glClear(GLbitfield mask) {
    Send([=] { ::glClear(mask); });
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    Send([=] { ::glClearColor(red, green, blue, alpha); });
}

void glClearDepthf(GLfloat d) {
    Send([=] { ::glClearDepthf(d); });
}

void glClearStencil(GLint s) {
    Send([=] { ::glClearStencil(s); });
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    Send([=] { ::glColorMask(red, green, blue, alpha); });
}

// Queued like a plain state change, so a compile error does not show here. It comes to light when
// glGetShaderiv asks for the status and waits.
void glCompileShader(GLuint shader) {
    Send([=] { ::glCompileShader(shader); });
}

// Reads from the bound framebuffer and not from the caller's memory, so it can be queued without a
// copy.
void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) {
    Send([=] { ::glCopyTexImage2D(target, level, internalformat, x, y, width, height, border); });
}

// The name is made by GL on the drawing thread, and the caller needs it for later calls, so this
// one can't be queued.
GLuint glCreateProgram() {
    return Ask([&] { return ::glCreateProgram(); });
}

GLuint glCreateShader(GLenum type) {
    return Ask([&] { return ::glCreateShader(type); });
}

void glCullFace(GLenum mode) {
    Send([=] { ::glCullFace(mode); });
}

// Copies the names, as the caller's array may be a local that is gone when the queued call runs.
// The other delete calls that take arrays work the same way.
void glDeleteBuffers(GLsizei n, const GLuint *buffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteBuffers(n, buffers);
    // A negative n gives an empty copy instead of an invalid range. The n passed on is unchanged,
    // so GL still reports the error for it.
    std::vector<GLuint> copy(buffers, buffers + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteBuffers(n, copy.data()); });
}

void glDeleteFramebuffers(GLsizei n, const GLuint *framebuffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteFramebuffers(n, framebuffers);
    std::vector<GLuint> copy(framebuffers, framebuffers + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteFramebuffers(n, copy.data()); });
}

void glDeleteProgram(GLuint program) {
    Send([=] { ::glDeleteProgram(program); });
}

void glDeleteRenderbuffers(GLsizei n, const GLuint *renderbuffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteRenderbuffers(n, renderbuffers);
    std::vector<GLuint> copy(renderbuffers, renderbuffers + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteRenderbuffers(n, copy.data()); });
}

void glDeleteShader(GLuint shader) {
    Send([=] { ::glDeleteShader(shader); });
}

void glDeleteTextures(GLsizei n, const GLuint *textures) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteTextures(n, textures);
    std::vector<GLuint> copy(textures, textures + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteTextures(n, copy.data()); });
}

void glDeleteVertexArrays(GLsizei n, const GLuint *arrays) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteVertexArrays(n, arrays);
    std::vector<GLuint> copy(arrays, arrays + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteVertexArrays(n, copy.data()); });
}

void glDepthFunc(GLenum func) {
    Send([=] { ::glDepthFunc(func); });
}

void glDepthMask(GLboolean flag) {
    Send([=] { ::glDepthMask(flag); });
}

void glDisable(GLenum cap) {
    Send([=] { ::glDisable(cap); });
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    Send([=] { ::glDrawArrays(mode, first, count); });
}

// The indices pointer is passed on without a copy. That fits its use as a byte offset into the
// bound element buffer; an array in the caller's memory would have to live until the queued call
// has run.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    Send([=] { ::glDrawElements(mode, count, type, indices); });
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instancecount) {
    Send([=] { ::glDrawElementsInstanced(mode, count, type, indices, instancecount); });
}

void glEnable(GLenum cap) {
    Send([=] { ::glEnable(cap); });
}

void glEnableVertexAttribArray(GLuint index) {
    Send([=] { ::glEnableVertexAttribArray(index); });
}

void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) {
    Send([=] { ::glFramebufferRenderbuffer(target, attachment, renderbuffertarget, renderbuffer); });
}

// Takes the texture by name, so it only makes sense after the glGenTextures that returned that
// name, and that call waits.
void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) {
    Send([=] { ::glFramebufferTexture2D(target, attachment, textarget, texture, level); });
}

void glFrontFace(GLenum mode) {
    Send([=] { ::glFrontFace(mode); });
}

// GL writes the new names into the caller's array, so this waits; if it were queued, the caller
// would go on with names not yet filled in. The other glGen calls wait for the same reason.
void glGenBuffers(GLsizei n, GLuint *buffers) {
    Ask([&] { ::glGenBuffers(n, buffers); });
}

void glGenFramebuffers(GLsizei n, GLuint *framebuffers) {
    Ask([&] { ::glGenFramebuffers(n, framebuffers); });
}

void glGenRenderbuffers(GLsizei n, GLuint *renderbuffers) {
    Ask([&] { ::glGenRenderbuffers(n, renderbuffers); });
}

void glGenTextures(GLsizei n, GLuint *textures) {
    Ask([&] { ::glGenTextures(n, textures); });
}

void glGenVertexArrays(GLsizei n, GLuint *arrays) {
    Ask([&] { ::glGenVertexArrays(n, arrays); });
}

void glGetBooleanv(GLenum pname, GLboolean *data) {
    Ask([&] { ::glGetBooleanv(pname, data); });
}

// Each such query holds up the calling thread until the drawing thread has answered, which costs
// far more than a queued call.
void glGetIntegerv(GLenum pname, GLint *data) {
    Ask([&] { ::glGetIntegerv(pname, data); });
}

// Both length and infoLog are filled in on the drawing thread before this returns, so the caller
// can read them at once.
void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    Ask([&] { ::glGetProgramInfoLog(program, bufSize, length, infoLog); });
}

void glGetProgramiv(GLuint program, GLenum pname, GLint *params) {
    Ask([&] { ::glGetProgramiv(program, pname, params); });
}

void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    Ask([&] { ::glGetShaderInfoLog(shader, bufSize, length, infoLog); });
}

void glGetShaderiv(GLuint shader, GLenum pname, GLint *params) {
    Ask([&] { ::glGetShaderiv(shader, pname, params); });
}

// Only the pointer passes between the threads. The string belongs to GL, which keeps it static, so
// it needs no copy and must not be freed.
const GLubyte * glGetString(GLenum name) {
    return Ask([&] { return ::glGetString(name); });
}

// The name is read on the drawing thread straight from the caller's memory, which holds because
// the caller is waiting. GL answers -1 for a name that is no active uniform.
GLint glGetUniformLocation(GLuint program, const GLchar *name) {
    return Ask([&] { return ::glGetUniformLocation(program, name); });
}

GLboolean glIsEnabled(GLenum cap) {
    return Ask([&] { return ::glIsEnabled(cap); });
}

// As with compiling, success is known only once glGetProgramiv is asked for the link status.
void glLinkProgram(GLuint program) {
    Send([=] { ::glLinkProgram(program); });
}

void glPixelStorei(GLenum pname, GLint param) {
    // Recorded at once on the calling thread, not when the queued call runs, because CopyPixels
    // sizes the next upload on this thread. An alignment set past this wrapper would leave the
    // copies with the wrong row length.
    if (pname == GL_UNPACK_ALIGNMENT) unpackAlignment = param;
    Send([=] { ::glPixelStorei(pname, param); });
}

// GL writes into the caller's buffer, so this waits until the pixels are there. The wait also
// covers the draws queued before it.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels) {
    Ask([&] { ::glReadPixels(x, y, width, height, format, type, pixels); });
}

void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) {
    Send([=] { ::glRenderbufferStorage(target, internalformat, width, height); });
}

void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) {
    Send([=] { ::glRenderbufferStorageMultisample(target, samples, internalformat, width, height); });
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    Send([=] { ::glScissor(x, y, width, height); });
}

// Returns nothing, yet waits: the array of strings, the texts and the lengths all belong to the
// caller, and waiting spares a copy of all three. GL keeps its own copy of the source, so the
// caller may free the texts afterwards.
void glShaderSource(GLuint shader, GLsizei count, const GLchar *const*string, const GLint *length) {
    Ask([&] { ::glShaderSource(shader, count, string, length); });
}

void glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    Send([=] { ::glStencilFunc(func, ref, mask); });
}

void glStencilMask(GLuint mask) {
    Send([=] { ::glStencilMask(mask); });
}

void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    Send([=] { ::glStencilOp(fail, zfail, zpass); });
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels);
    // Made on the calling thread before the wrapper returns, with the alignment recorded by then,
    // so the caller may reuse its pixels straight away.
    std::vector<uint8_t> copy = CopyPixels(pixels, width, height, format, type);
    // An empty copy does not by itself say that the caller passed null, so the original pointer is
    // tested, though not read.
    t->Post([=, copy = std::move(copy)] { ::glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels ? copy.data() : nullptr); });
}

void glTexParameteri(GLenum target, GLenum pname, GLint param) {
    Send([=] { ::glTexParameteri(target, pname, param); });
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
    // Sized by the rectangle being replaced, not by the whole texture: 64 x 32 GL_RGBA byte pixels
    // at alignment 4 make 256 * 32 = 8192 bytes. The offsets say only where they land.
    std::vector<uint8_t> copy = CopyPixels(pixels, width, height, format, type);
    t->Post([=, copy = std::move(copy)] { ::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels ? copy.data() : nullptr); });
}

// Uniform calls act on the program in use when they run, so the glUseProgram they belong to has to
// be sent first.
void glUniform1f(GLint location, GLfloat v0) {
    Send([=] { ::glUniform1f(location, v0); });
}

void glUniform1i(GLint location, GLint v0) {
    Send([=] { ::glUniform1i(location, v0); });
}

void glUniform2f(GLint location, GLfloat v0, GLfloat v1) {
    Send([=] { ::glUniform2f(location, v0, v1); });
}

void glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) {
    Send([=] { ::glUniform3f(location, v0, v1, v2); });
}

void glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) {
    Send([=] { ::glUniform4f(location, v0, v1, v2, v3); });
}

void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniformMatrix4fv(location, count, transpose, value);
    // A matrix is 16 floats, so a count of 2 copies 32 of them. A negative count copies nothing
    // and is passed on for GL to judge.
    std::vector<GLfloat> copy(value, value + 16 * std::max<GLsizei>(count, 0));
    t->Post([=, copy = std::move(copy)] { ::glUniformMatrix4fv(location, count, transpose, copy.data()); });
}

void glUseProgram(GLuint program) {
    Send([=] { ::glUseProgram(program); });
}

void glVertexAttribDivisor(GLuint index, GLuint divisor) {
    Send([=] { ::glVertexAttribDivisor(index, divisor); });
}

// The pointer goes through as it is, as a byte offset into the buffer bound to GL_ARRAY_BUFFER. GL
// notes that buffer when the call runs, so the matching glBindBuffer must be sent before this one.
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer) {
    Send([=] { ::glVertexAttribPointer(index, size, type, normalized, stride, pointer); });
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    Send([=] { ::glViewport(x, y, width, height); });
}

}  // namespace engine::Render
