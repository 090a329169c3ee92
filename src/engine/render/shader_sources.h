/*
 * Declares the shader texts for other source files; without extern, a const pointer at namespace
 * scope would be private to the file defining it.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs.

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;
// Links with kSkyVertex, which writes the vNdc it reads.
extern const char* const kFxaaFragment;

}  // namespace engine::shaders
