// A linked vertex + fragment program and its uniform locations, looked up once by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "backends/sdl/gl/Gl.hpp"

namespace corvane::sdl {

class ShaderProgram {
public:
    // Compiles and links; on failure logs the compiler's message under `name` and stays invalid.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }

    // -1 when the program has no such active uniform.
    GLint location(const std::string& uniform);
    void set(const std::string& uniform, int value) { glUniform1i(location(uniform), value); }
    void set(const std::string& uniform, float value) { glUniform1f(location(uniform), value); }
    void set(const std::string& uniform, const glm::vec2& v) { glUniform2f(location(uniform), v.x, v.y); }
    void set(const std::string& uniform, const glm::vec3& v) { glUniform3f(location(uniform), v.x, v.y, v.z); }
    void set(const std::string& uniform, const glm::vec4& v) { glUniform4f(location(uniform), v.x, v.y, v.z, v.w); }
    void set(const std::string& uniform, const glm::mat4& m);

private:
    std::string name_;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace corvane::sdl
