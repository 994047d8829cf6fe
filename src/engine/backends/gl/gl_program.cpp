/*
 * Holds the GLSL sources for GUI, mesh, merged-mesh and world-triangle drawing, and turns a vertex
 * and fragment pair into a linked program. buildProgram() compiles both stages, links them and
 * adds the driver's messages to the caller's string when something fails. The bend and the fog are
 * macros of string literals pasted into the sources that need them, so those programs agree on
 * both. The world shaders take depth before the bend, so bending does not change the fog.
 */
#include "engine/backends/gl/gl_program.h"

#include <vector>


namespace engine::backends::gl {

namespace {
// Returns a shader the caller must delete, or zero with the driver's log added to `problems`; a
// failed shader is deleted here.
GLuint compile(GLenum stage, const char* source, const std::string& name, std::string& problems) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the closing zero. With no log, one zero byte is still
        // allocated, so the text reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        problems += "Shader " + name + " does not compile: " + std::string(text.data()) + "\n";
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The bend: view-space x and y move by the bend values times the depth squared.
#define SHAMBLE_BEND_GLSL                                   \
    "uniform vec2 uBend;\n"                                 \
    "uniform float uBendScale;\n"                           \
    "vec4 bend(vec4 view) {\n"                              \
    "    float d = max(-view.z, 0.0);\n"                    \
    "    view.xy += uBend * (d * d * uBendScale);\n"        \
    "    return view;\n"                                    \
    "}\n"

// Fog grows linearly from none at uFogRange.x to full at uFogRange.y: a range of 10 to 30 gives
// 0.25 at depth 15. The floor of 0.001 avoids dividing by zero when both ends are equal.
#define SHAMBLE_FOG_GLSL                                     \
    "uniform vec3 uFogColor;\n"                              \
    "uniform vec2 uFogRange;\n"                              \
    "float fogAmount(float depth) {\n"                       \
    "    return clamp((depth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);\n" \
    "}\n"
}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& name,
                    std::string& problems) {
    // Both stages are compiled before either is checked, so one call reports the errors of both.
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name, problems);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name, problems);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion and go with the program, which leaves
    // the caller a single name to own.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        problems += "Shader " + name + " does not link: " + std::string(text) + "\n";
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Maps 0..1 to clip space, so 0.25 becomes -0.5. The y axis is not flipped: 0 is the bottom edge
// of the viewport.
const char* const kGuiVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec2 aPos;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    gl_Position = vec4(aPos * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

// The texture is multiplied by the vertex colour, so a white texture gives the plain colour.
const char* const kGuiFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    "uniform sampler2D uTexture;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = texture(uTexture, vUv) * vColor; }\n";

// Attributes 3 to 6 are the columns of the instance's model matrix, and 7 is its tint. Normals are
// normalised after the model, as its scale changes their length. uLightDirection is the way the
// light travels, hence the minus sign. The light sum is capped at 1 before the fog is mixed in. As
// vColor is flat, a triangle takes the colour of its last vertex. The mesh merger does the same
// light on the CPU, so a change here must be made there too.
const char* const kMeshVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "layout(location = 3) in vec4 aModel0;\n"
    "layout(location = 4) in vec4 aModel1;\n"
    "layout(location = 5) in vec4 aModel2;\n"
    "layout(location = 6) in vec4 aModel3;\n"
    "layout(location = 7) in vec4 aTint;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProjection;\n"
    "uniform vec3 uLightDirection;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform vec3 uFillColor;\n"
    SHAMBLE_BEND_GLSL
    "flat out vec4 vColor;\n"
    "out float vDepth;\n"
    "void main() {\n"
    "    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);\n"
    "    vec4 view = uView * (model * vec4(aPos, 1.0));\n"
    "    vDepth = max(-view.z, 0.0);\n"
    "    vec3 n = normalize(mat3(model) * aNormal);\n"
    "    float light = max(dot(n, -normalize(uLightDirection)), 0.0);\n"
    // The fill comes from the eye: the view's own z axis points back at it.
    "    float fill = max(dot(n, vec3(uView[0][2], uView[1][2], uView[2][2])), 0.0);\n"
    "    vec3 rgb = aColor.rgb * aTint.rgb * (uAmbient + uLightColor * light + uFillColor * fill);\n"
    "    vColor = vec4(min(rgb, vec3(1.0)), aColor.a * aTint.a);\n"
    "    gl_Position = uProjection * bend(view);\n"
    "}\n";

// The view, bend and projection steps must stay equal to those of kMeshVertex, or merged and
// instanced meshes would not line up.
const char* const kMergedVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProjection;\n"
    SHAMBLE_BEND_GLSL
    "flat out vec4 vColor;\n"
    "out float vDepth;\n"
    "void main() {\n"
    "    vec4 view = uView * vec4(aPos, 1.0);\n"
    "    vDepth = max(-view.z, 0.0);\n"
    "    vColor = aColor;\n"
    "    gl_Position = uProjection * bend(view);\n"
    "}\n";

// The inputs match the outputs of both kMeshVertex and kMergedVertex, including `flat`, which must
// agree for a program to link. Fog changes the colour and leaves alpha alone.
const char* const kMeshFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    SHAMBLE_FOG_GLSL
    "flat in vec4 vColor;\n"
    "in float vDepth;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(mix(vColor.rgb, uFogColor, fogAmount(vDepth)), vColor.a); }\n";

// Unlike the mesh shaders, vColor is interpolated here, so a colour may fade across a triangle.
const char* const kWorldVertex =
    "#version 300 es\n"
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProjection;\n"
    SHAMBLE_BEND_GLSL
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vDepth;\n"
    "void main() {\n"
    "    vec4 view = uView * vec4(aPos, 1.0);\n"
    "    vDepth = max(-view.z, 0.0);\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    gl_Position = uProjection * bend(view);\n"
    "}\n";

// uAdditive picks between two fades: at 0 the colour moves towards the fog colour, at 1 it is only
// dimmed, so fog of 0.25 keeps 0.75 of it.
const char* const kWorldFragment =
    "#version 300 es\n"
    "precision mediump float;\n"
    SHAMBLE_FOG_GLSL
    "uniform sampler2D uTexture;\n"
    "uniform float uAdditive;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vDepth;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 c = texture(uTexture, vUv) * vColor;\n"
    "    float f = fogAmount(vDepth);\n"
    // Additive light fades into fog instead of taking its colour.
    "    c.rgb = mix(mix(c.rgb, uFogColor, f), c.rgb * (1.0 - f), uAdditive);\n"
    "    fragColor = c;\n"
    "}\n";

}  // namespace engine::backends::gl
