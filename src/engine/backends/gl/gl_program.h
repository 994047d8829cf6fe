// Compiling and linking the renderer's GLSL ES 3.00 programs, and their sources.
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine::backends::gl {

// Zero when a stage does not compile or link, with a line of the driver's log added to `problems`
// (programs are built before the runtime exists, so the renderer's maker tells of them).
GLuint buildProgram(const char* vertexSource, const char* fragmentSource, const std::string& name,
                    std::string& problems);

// Screen-space quads and GUI text: positions in normalised screen coordinates.
extern const char* const kGuiVertex;
extern const char* const kGuiFragment;
// Instanced, flat-shaded meshes with vertex colours, one directional light, fog and the bend.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Small meshes merged on the CPU: already in world space and lit, so only the view, the bend
// and the fog are left (a software GPU's vertex stage is the cost here).
extern const char* const kMergedVertex;
// World-space textured triangles (sprites, world text, trails, particles) with fog and the bend.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;

}  // namespace engine::backends::gl
