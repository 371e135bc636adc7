/*
 * Turns two shader sources into a linked program, with id_ left at 0 when any stage fails. Uniform
 * setters go through location(), which remembers each answer by name. They write to the program in
 * current use, so use() comes before set().
 */
#include "backends/sdl/gl/ShaderProgram.hpp"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.hpp"

namespace corvane::sdl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminator and is 0 when there is no log; one zero byte then still
    // makes a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(std::string_view name, GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero byte.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::error("shader {}{} does not compile: {}", name, stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)",
                   infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so that one run logs the errors of both.
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::error("shader {} does not link: {}", name_, infoLog(id_, true));
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A shader still attached to a program is only marked for deletion and goes away with it, so
    // this is right after success and failure alike.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint ShaderProgram::location(const std::string& uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint where = id_ ? glGetUniformLocation(id_, uniform.c_str()) : -1;
    // A missing uniform is stored too, as -1, which the glUniform calls silently ignore.
    locations_.emplace(uniform, where);
    return where;
}

void ShaderProgram::set(const std::string& uniform, const glm::mat4& m) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace corvane::sdl
