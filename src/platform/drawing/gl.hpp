// The OpenGL ES 2 functions in use, looked up at run time. For this folder's source files only.
#pragma once

#include <SDL_opengles2.h>
#include <SDL_video.h>

namespace razmgah {

#define RAZMGAH_GL(name) \
    decltype(&gl##name) name = reinterpret_cast<decltype(&gl##name)>(SDL_GL_GetProcAddress("gl" #name))

// A window must be open.
struct Gl {
    RAZMGAH_GL(AttachShader);
    RAZMGAH_GL(BindAttribLocation);
    RAZMGAH_GL(BindBuffer);
    RAZMGAH_GL(BindTexture);
    RAZMGAH_GL(BlendFunc);
    RAZMGAH_GL(BufferData);
    RAZMGAH_GL(Clear);
    RAZMGAH_GL(ClearColor);
    RAZMGAH_GL(CompileShader);
    RAZMGAH_GL(CreateProgram);
    RAZMGAH_GL(CreateShader);
    RAZMGAH_GL(DeleteBuffers);
    RAZMGAH_GL(DeleteProgram);
    RAZMGAH_GL(DeleteShader);
    RAZMGAH_GL(DeleteTextures);
    RAZMGAH_GL(DepthFunc);
    RAZMGAH_GL(DrawElements);
    RAZMGAH_GL(Enable);
    RAZMGAH_GL(EnableVertexAttribArray);
    RAZMGAH_GL(GenBuffers);
    RAZMGAH_GL(GenTextures);
    RAZMGAH_GL(GetProgramInfoLog);
    RAZMGAH_GL(GetProgramiv);
    RAZMGAH_GL(LinkProgram);
    RAZMGAH_GL(ReadPixels);
    RAZMGAH_GL(ShaderSource);
    RAZMGAH_GL(TexImage2D);
    RAZMGAH_GL(TexParameteri);
    RAZMGAH_GL(TexSubImage2D);
    RAZMGAH_GL(UseProgram);
    RAZMGAH_GL(VertexAttribPointer);
    RAZMGAH_GL(Viewport);
};

#undef RAZMGAH_GL

}  // namespace razmgah
