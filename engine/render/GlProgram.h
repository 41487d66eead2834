#pragma once
// GlProgram: a linked GLSL ES 3.00 program and its uniform locations by name.
// A shader that fails to compile logs its info log and leaves the program
// empty (id 0), so draws with it do nothing.
#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::Render {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // `name` is used in error messages.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return id_; }
    bool valid() const { return id_ != 0; }
    // -1 when the program has no such active uniform.
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::Render
