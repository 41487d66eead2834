#include "engine/render/GlCalls.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/GlThread.h"

namespace engine::Render {

namespace {

// GL_UNPACK_ALIGNMENT as last set through glPixelStorei: the row length of uploaded pixels.
GLint unpackAlignment = 4;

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
    if (!pixels || width <= 0 || height <= 0) return {};
    const auto align = static_cast<size_t>(std::max(unpackAlignment, 1));
    const size_t row = static_cast<size_t>(width) * static_cast<size_t>(BytesPerPixel(format, type));
    const size_t stride = (row + align - 1) / align * align;
    const size_t bytes = stride * static_cast<size_t>(height - 1) + row;
    const auto* from = static_cast<const uint8_t*>(pixels);
    return std::vector<uint8_t>(from, from + bytes);
}

}  // namespace

void glActiveTexture(GLenum texture) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glActiveTexture(texture);
    t->Post([=] { ::glActiveTexture(texture); });
}

void glAttachShader(GLuint program, GLuint shader) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glAttachShader(program, shader);
    t->Post([=] { ::glAttachShader(program, shader); });
}

void glBindBuffer(GLenum target, GLuint buffer) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBindBuffer(target, buffer);
    t->Post([=] { ::glBindBuffer(target, buffer); });
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBindFramebuffer(target, framebuffer);
    t->Post([=] { ::glBindFramebuffer(target, framebuffer); });
}

void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBindRenderbuffer(target, renderbuffer);
    t->Post([=] { ::glBindRenderbuffer(target, renderbuffer); });
}

void glBindTexture(GLenum target, GLuint texture) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBindTexture(target, texture);
    t->Post([=] { ::glBindTexture(target, texture); });
}

void glBindVertexArray(GLuint array) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBindVertexArray(array);
    t->Post([=] { ::glBindVertexArray(array); });
}

void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBlendFuncSeparate(sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha);
    t->Post([=] { ::glBlendFuncSeparate(sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha); });
}

void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
    t->Post([=] { ::glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter); });
}

void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glBufferData(target, size, data, usage);
    std::vector<uint8_t> copy;
    if (data) copy.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    t->Post([=, copy = std::move(copy)] { ::glBufferData(target, size, data ? copy.data() : nullptr, usage); });
}

GLenum glCheckFramebufferStatus(GLenum target) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCheckFramebufferStatus(target);
    GLenum result{};
    t->Run([&] { result = ::glCheckFramebufferStatus(target); });
    return result;
}

void glClear(GLbitfield mask) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glClear(mask);
    t->Post([=] { ::glClear(mask); });
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glClearColor(red, green, blue, alpha);
    t->Post([=] { ::glClearColor(red, green, blue, alpha); });
}

void glClearDepthf(GLfloat d) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glClearDepthf(d);
    t->Post([=] { ::glClearDepthf(d); });
}

void glClearStencil(GLint s) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glClearStencil(s);
    t->Post([=] { ::glClearStencil(s); });
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glColorMask(red, green, blue, alpha);
    t->Post([=] { ::glColorMask(red, green, blue, alpha); });
}

void glCompileShader(GLuint shader) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCompileShader(shader);
    t->Post([=] { ::glCompileShader(shader); });
}

void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCopyTexImage2D(target, level, internalformat, x, y, width, height, border);
    t->Post([=] { ::glCopyTexImage2D(target, level, internalformat, x, y, width, height, border); });
}

GLuint glCreateProgram() {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCreateProgram();
    GLuint result{};
    t->Run([&] { result = ::glCreateProgram(); });
    return result;
}

GLuint glCreateShader(GLenum type) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCreateShader(type);
    GLuint result{};
    t->Run([&] { result = ::glCreateShader(type); });
    return result;
}

void glCullFace(GLenum mode) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glCullFace(mode);
    t->Post([=] { ::glCullFace(mode); });
}

void glDeleteBuffers(GLsizei n, const GLuint *buffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteBuffers(n, buffers);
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
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteProgram(program);
    t->Post([=] { ::glDeleteProgram(program); });
}

void glDeleteRenderbuffers(GLsizei n, const GLuint *renderbuffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteRenderbuffers(n, renderbuffers);
    std::vector<GLuint> copy(renderbuffers, renderbuffers + std::max<GLsizei>(n, 0));
    t->Post([n, copy = std::move(copy)] { ::glDeleteRenderbuffers(n, copy.data()); });
}

void glDeleteShader(GLuint shader) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDeleteShader(shader);
    t->Post([=] { ::glDeleteShader(shader); });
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
    GlThread* t = GlThread::Current();
    if (!t) return ::glDepthFunc(func);
    t->Post([=] { ::glDepthFunc(func); });
}

void glDepthMask(GLboolean flag) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDepthMask(flag);
    t->Post([=] { ::glDepthMask(flag); });
}

void glDisable(GLenum cap) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDisable(cap);
    t->Post([=] { ::glDisable(cap); });
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDrawArrays(mode, first, count);
    t->Post([=] { ::glDrawArrays(mode, first, count); });
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDrawElements(mode, count, type, indices);
    t->Post([=] { ::glDrawElements(mode, count, type, indices); });
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instancecount) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glDrawElementsInstanced(mode, count, type, indices, instancecount);
    t->Post([=] { ::glDrawElementsInstanced(mode, count, type, indices, instancecount); });
}

void glEnable(GLenum cap) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glEnable(cap);
    t->Post([=] { ::glEnable(cap); });
}

void glEnableVertexAttribArray(GLuint index) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glEnableVertexAttribArray(index);
    t->Post([=] { ::glEnableVertexAttribArray(index); });
}

void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glFramebufferRenderbuffer(target, attachment, renderbuffertarget, renderbuffer);
    t->Post([=] { ::glFramebufferRenderbuffer(target, attachment, renderbuffertarget, renderbuffer); });
}

void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glFramebufferTexture2D(target, attachment, textarget, texture, level);
    t->Post([=] { ::glFramebufferTexture2D(target, attachment, textarget, texture, level); });
}

void glFrontFace(GLenum mode) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glFrontFace(mode);
    t->Post([=] { ::glFrontFace(mode); });
}

void glGenBuffers(GLsizei n, GLuint *buffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGenBuffers(n, buffers);
    t->Run([&] { ::glGenBuffers(n, buffers); });
}

void glGenFramebuffers(GLsizei n, GLuint *framebuffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGenFramebuffers(n, framebuffers);
    t->Run([&] { ::glGenFramebuffers(n, framebuffers); });
}

void glGenRenderbuffers(GLsizei n, GLuint *renderbuffers) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGenRenderbuffers(n, renderbuffers);
    t->Run([&] { ::glGenRenderbuffers(n, renderbuffers); });
}

void glGenTextures(GLsizei n, GLuint *textures) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGenTextures(n, textures);
    t->Run([&] { ::glGenTextures(n, textures); });
}

void glGenVertexArrays(GLsizei n, GLuint *arrays) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGenVertexArrays(n, arrays);
    t->Run([&] { ::glGenVertexArrays(n, arrays); });
}

void glGetBooleanv(GLenum pname, GLboolean *data) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetBooleanv(pname, data);
    t->Run([&] { ::glGetBooleanv(pname, data); });
}

void glGetIntegerv(GLenum pname, GLint *data) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetIntegerv(pname, data);
    t->Run([&] { ::glGetIntegerv(pname, data); });
}

void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetProgramInfoLog(program, bufSize, length, infoLog);
    t->Run([&] { ::glGetProgramInfoLog(program, bufSize, length, infoLog); });
}

void glGetProgramiv(GLuint program, GLenum pname, GLint *params) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetProgramiv(program, pname, params);
    t->Run([&] { ::glGetProgramiv(program, pname, params); });
}

void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetShaderInfoLog(shader, bufSize, length, infoLog);
    t->Run([&] { ::glGetShaderInfoLog(shader, bufSize, length, infoLog); });
}

void glGetShaderiv(GLuint shader, GLenum pname, GLint *params) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetShaderiv(shader, pname, params);
    t->Run([&] { ::glGetShaderiv(shader, pname, params); });
}

const GLubyte * glGetString(GLenum name) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetString(name);
    const GLubyte * result{};
    t->Run([&] { result = ::glGetString(name); });
    return result;
}

GLint glGetUniformLocation(GLuint program, const GLchar *name) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glGetUniformLocation(program, name);
    GLint result{};
    t->Run([&] { result = ::glGetUniformLocation(program, name); });
    return result;
}

GLboolean glIsEnabled(GLenum cap) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glIsEnabled(cap);
    GLboolean result{};
    t->Run([&] { result = ::glIsEnabled(cap); });
    return result;
}

void glLinkProgram(GLuint program) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glLinkProgram(program);
    t->Post([=] { ::glLinkProgram(program); });
}

void glPixelStorei(GLenum pname, GLint param) {
    if (pname == GL_UNPACK_ALIGNMENT) unpackAlignment = param;
    GlThread* t = GlThread::Current();
    if (!t) return ::glPixelStorei(pname, param);
    t->Post([=] { ::glPixelStorei(pname, param); });
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glReadPixels(x, y, width, height, format, type, pixels);
    t->Run([&] { ::glReadPixels(x, y, width, height, format, type, pixels); });
}

void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glRenderbufferStorage(target, internalformat, width, height);
    t->Post([=] { ::glRenderbufferStorage(target, internalformat, width, height); });
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glScissor(x, y, width, height);
    t->Post([=] { ::glScissor(x, y, width, height); });
}

void glShaderSource(GLuint shader, GLsizei count, const GLchar *const*string, const GLint *length) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glShaderSource(shader, count, string, length);
    t->Run([&] { ::glShaderSource(shader, count, string, length); });
}

void glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glStencilFunc(func, ref, mask);
    t->Post([=] { ::glStencilFunc(func, ref, mask); });
}

void glStencilMask(GLuint mask) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glStencilMask(mask);
    t->Post([=] { ::glStencilMask(mask); });
}

void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glStencilOp(fail, zfail, zpass);
    t->Post([=] { ::glStencilOp(fail, zfail, zpass); });
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels);
    std::vector<uint8_t> copy = CopyPixels(pixels, width, height, format, type);
    t->Post([=, copy = std::move(copy)] { ::glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels ? copy.data() : nullptr); });
}

void glTexParameteri(GLenum target, GLenum pname, GLint param) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glTexParameteri(target, pname, param);
    t->Post([=] { ::glTexParameteri(target, pname, param); });
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
    std::vector<uint8_t> copy = CopyPixels(pixels, width, height, format, type);
    t->Post([=, copy = std::move(copy)] { ::glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels ? copy.data() : nullptr); });
}

void glUniform1f(GLint location, GLfloat v0) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniform1f(location, v0);
    t->Post([=] { ::glUniform1f(location, v0); });
}

void glUniform1i(GLint location, GLint v0) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniform1i(location, v0);
    t->Post([=] { ::glUniform1i(location, v0); });
}

void glUniform2f(GLint location, GLfloat v0, GLfloat v1) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniform2f(location, v0, v1);
    t->Post([=] { ::glUniform2f(location, v0, v1); });
}

void glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniform3f(location, v0, v1, v2);
    t->Post([=] { ::glUniform3f(location, v0, v1, v2); });
}

void glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniform4f(location, v0, v1, v2, v3);
    t->Post([=] { ::glUniform4f(location, v0, v1, v2, v3); });
}

void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUniformMatrix4fv(location, count, transpose, value);
    std::vector<GLfloat> copy(value, value + 16 * std::max<GLsizei>(count, 0));
    t->Post([=, copy = std::move(copy)] { ::glUniformMatrix4fv(location, count, transpose, copy.data()); });
}

void glUseProgram(GLuint program) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glUseProgram(program);
    t->Post([=] { ::glUseProgram(program); });
}

void glVertexAttribDivisor(GLuint index, GLuint divisor) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glVertexAttribDivisor(index, divisor);
    t->Post([=] { ::glVertexAttribDivisor(index, divisor); });
}

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glVertexAttribPointer(index, size, type, normalized, stride, pointer);
    t->Post([=] { ::glVertexAttribPointer(index, size, type, normalized, stride, pointer); });
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    GlThread* t = GlThread::Current();
    if (!t) return ::glViewport(x, y, width, height);
    t->Post([=] { ::glViewport(x, y, width, height); });
}

}  // namespace engine::Render
