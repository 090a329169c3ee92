/*
 * Draws one RenderFrame at a time with OpenGL ES 3. Render sorts the frame's items into merged
 * static batches and separate dynamic draws, brings the two sun shadow maps up to date, then runs
 * the passes of each camera, off-screen targets before the window. The finished window picture is
 * copied or smoothed to the screen and the screen canvases go on top. The passes share per-camera
 * state that DrawCamera sets, scratch quads that must be flushed before the next kind of draw, and
 * GL switches that each pass puts back for the next. A current GL context is needed from
 * construction to destruction.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/camera_math.h"
#include "engine/render/shader_sources.h"
#include "engine/render/static_batches.h"

namespace engine {
namespace {

// Every GL object of this file is made and deleted through these, so that the counts stay true without each call
// site having to remember them. Deleting the name 0 does nothing in GL, and counts for nothing here.
GpuResourceCounts liveGpuResources;

// Adds the non-zero names, so an object that GL failed to make is not counted.
void Made(long& count, GLsizei n, const GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) count += names[i] != 0;
}
// Mirrors Made: cleanup code may pass arrays that hold zeros without the count drifting below the
// truth.
void Deleted(long& count, GLsizei n, const GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) count -= names[i] != 0;
}

// A counted pair, CountedGen<Kind> and CountedDelete<Kind>, for each kind of GL object made in batches.
#define FILIZ_COUNTED_GL_PAIR(Kind, counter)                   \
    void CountedGen##Kind(GLsizei n, GLuint* names) {          \
        (glGen##Kind)(n, names);                               \
        Made(liveGpuResources.counter, n, names);              \
    }                                                          \
    void CountedDelete##Kind(GLsizei n, const GLuint* names) { \
        Deleted(liveGpuResources.counter, n, names);           \
        (glDelete##Kind)(n, names);                            \
    }
FILIZ_COUNTED_GL_PAIR(Textures, textures)
FILIZ_COUNTED_GL_PAIR(Buffers, buffers)
FILIZ_COUNTED_GL_PAIR(VertexArrays, vertexArrays)
FILIZ_COUNTED_GL_PAIR(Framebuffers, framebuffers)
FILIZ_COUNTED_GL_PAIR(Renderbuffers, renderbuffers)
#undef FILIZ_COUNTED_GL_PAIR

GLuint CountedCreateProgram() {
    // The brackets keep a function-like macro of the same name from being applied here; the plain
    // GL entry point is meant.
    const GLuint program = (glCreateProgram)();
    Made(liveGpuResources.programs, 1, &program);
    return program;
}
void CountedDeleteProgram(GLuint program) {
    // Counted before the call, while the name still stands for a program; 0 changes nothing, as
    // with the batch kinds.
    Deleted(liveGpuResources.programs, 1, &program);
    (glDeleteProgram)(program);
}

}  // namespace

// A copy of counts that cover the whole process, since they sit in one file-level object: two
// Renderers alive at once are added together.
GpuResourceCounts LiveGpuResources() {
    return liveGpuResources;
}

namespace {

// These must stand below the wrappers and the GL header. Defined earlier, they would turn each
// wrapper's own GL call into a call to itself. From here on a plain glGen, glDelete or program
// call is counted.
#define glGenTextures CountedGenTextures
#define glDeleteTextures CountedDeleteTextures
#define glGenBuffers CountedGenBuffers
#define glDeleteBuffers CountedDeleteBuffers
#define glGenVertexArrays CountedGenVertexArrays
#define glDeleteVertexArrays CountedDeleteVertexArrays
#define glGenFramebuffers CountedGenFramebuffers
#define glDeleteFramebuffers CountedDeleteFramebuffers
#define glGenRenderbuffers CountedGenRenderbuffers
#define glDeleteRenderbuffers CountedDeleteRenderbuffers
#define glCreateProgram CountedCreateProgram
#define glDeleteProgram CountedDeleteProgram

// Sizes the arrays in SetupLit; point lights past the eighth in the frame's list are left out, so
// the list's order decides which ones count.
constexpr int kMaxPointLights = 8;

// 20 bytes a vertex where the modelling kit's has 40: a driver that draws in software keeps its buffers in the
// process's own memory, so their size is the game's to pay.
struct PackedVertex {
    Vec3 position;
    // The top two bits stay zero. They arrive in the shader as the fourth component, which this
    // format obliges the attribute to have.
    uint32_t normal;  ///< signed 10 bits each for x, y and z, as GL_INT_2_10_10_10_REV
    uint8_t color[4];
};
// 12 bytes of position, 4 of normal and 4 of colour, with no padding. Upload uses sizeof as the
// stride, so a new field changes what every mesh vertex costs.
static_assert(sizeof(PackedVertex) == 20);

// A corner of a line, sprite or particle, already in world space, so quads from different objects
// can share one draw.
struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

// Colours are given in sRGB while light is summed in linear space, so they are converted before
// being multiplied by an intensity. Alpha is dropped; callers that need it add it back.
Vec3 Linear(const Color& c) {
    return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)};
}

// Rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and values outside 0..1 are clamped first, so
// the cast cannot overflow.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Scales each part to -511..511, which GL's normalised reading turns back into -1..1. The mask
// cuts the sign extension, so a negative x cannot spill into y: -1 gives -511, stored as 513. The
// normal (0, 1, 0) packs to 511 << 10 = 0x7FC00.
uint32_t PackNormal(Vec3 n) {
    const auto part = [](float v, int shift) {
        const auto q = static_cast<int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
        return (static_cast<uint32_t>(q) & 0x3FFu) << shift;
    };
    return part(n.x, 0) | part(n.y, 10) | part(n.z, 20);
}

// Owns one linked GL program and remembers its uniform locations. It moves but does not copy, so
// each GL name has one owner that deletes it.
class Program {
public:
    Program() = default;
    Program(const char* vertex, const char* fragment, const char* name) {
        const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        // A shader attached to a program is merely marked here; GL frees it when the program goes.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        // A failed link is logged and the object keeps its name, so construction goes on and the
        // destructor still deletes it. A shader that did not compile is reported twice, once by
        // Compile and once here.
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            LogError("The {} shader does not link: {}", name, log);
        }
    }
    // The source's name is zeroed, or its destructor would delete the program that has just moved.
    Program(Program&& o) noexcept : id_(o.id_), locations_(std::move(o.locations_)) { o.id_ = 0; }
    // Swapping hands the old program to the temporary on the right, whose destructor deletes it.
    // This is how Impl's empty members take over the programs built in its constructor.
    Program& operator=(Program&& o) noexcept {
        std::swap(id_, o.id_);
        std::swap(locations_, o.locations_);
        return *this;
    }
    ~Program() {
        if (id_) glDeleteProgram(id_);
    }
    void Use() const { glUseProgram(id_); }
    // Asks GL once per name and then answers from the map. A name the shader lacks is remembered
    // as -1, which glUniform calls ignore. The location belongs to this program, so Use must come
    // before a value is set through it.
    GLint operator[](const char* name) {
        auto it = locations_.find(name);
        if (it != locations_.end()) return it->second;
        const GLint loc = glGetUniformLocation(id_, name);
        locations_.emplace(name, loc);
        return loc;
    }

private:
    static GLuint Compile(GLenum type, const char* source, const char* name) {
        const GLuint s = glCreateShader(type);
        glShaderSource(s, 1, &source, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            LogError("The {} shader does not compile: {}", name, log);
        }
        // Returned even when compiling failed; the constructor attaches and deletes it all the
        // same, so nothing leaks.
        return s;
    }
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

// A mesh's copy in GL buffers. It is a plain bundle of names without a destructor: copies share
// the same objects, and whoever drops the last one must call Release first.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    bool twoSided = false;
    Bounds bounds;
    // The mesh's revision at the last upload; MeshFor uploads again when the two differ.
    uint32_t revision = 0;
    // Weak, so the GPU copy does not keep the mesh alive; its expiry tells PurgeMeshes and MeshFor
    // that the copy is stale.
    std::weak_ptr<const Mesh> owner;

    // Zeroes the names afterwards, so a second call does nothing and Upload would build fresh
    // objects.
    void Release() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        vao = vbo = ibo = 0;
    }
};

// Makes the GL objects on the first call and refills the same ones later, so a changed mesh keeps
// its names. Both paths leave the vertex array bound while the data goes in, because that is what
// selects the index buffer.
void Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    } else {
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so the
        // vertex buffer has to be bound again by hand.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }
    std::vector<PackedVertex> packed(mesh.vertices.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        packed[i] = {
            v.position, PackNormal(v.normal), {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)}};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    // 65536 vertices have indices 0 to 65535, which just fit 16 bits and halve the index memory.
    // One vertex more and the indices stay 32 bits wide. The draw calls must therefore pass
    // indexType along.
    if (mesh.vertices.size() <= 65536) {
        const std::vector<uint16_t> shortIndices(mesh.indices.begin(), mesh.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        gpu.indexType = GL_UNSIGNED_INT;
    }
    // Unbound so that an index buffer bound later for something else does not replace this mesh's
    // own.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.twoSided = mesh.twoSided;
    gpu.bounds = mesh.ComputeBounds();
    gpu.revision = mesh.revision;
}

// One merged piece of the static scene, with its vertices in world space. Everything in it is
// drawn with one material, on one layer and under one cull distance.
struct GpuBatch {
    GpuMesh gpu;
    MaterialParams material;
    uint8_t layer = 0;
    float cullDistance = 0;
};

// Distance from a point to the nearest point of a box, metres.
float DistanceTo(const Bounds& b, Vec3 p) {
    // Per axis, at most one difference is positive and it is the gap outside the box; inside, the
    // gap is 0. For a box from 0 to 1 and the point (3, 0.5, 0.5) the gaps are 2, 0 and 0, so the
    // distance is 2. A point inside the box gives 0.
    return glm::length(glm::max(glm::max(b.min - p, p - b.max), Vec3(0)));
}

// Plain GL names, released through Impl::ReleaseTexture. A size of 0 by 0 means that no picture
// has been uploaded yet.
struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    GLuint fbo = 0, depth = 0;  // render textures only
    bool renderTarget = false;
};

// A square depth picture seen from the sun. The matrices describe what was last drawn into it, so
// drawing and sampling must use the same pair.
struct ShadowMap {
    GLuint texture = 0, fbo = 0;
    int size = 0;
    Mat4 viewProjection{1.0f};
    Mat4 sampleMatrix{1.0f};  // world to texture coordinates and depth in 0..1
    float texelWorld = 0;     // metres a texel covers
    // False while the map holds nothing usable; SetupLit then passes a texel size of 0 in its
    // place.
    bool valid = false;

    // Called once for each map, as it makes new names without releasing old ones. It leaves
    // framebuffer 0 bound, which the sample query in Impl's constructor relies on.
    void Create(int texels) {
        size = texels;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // With the comparison mode below, linear filtering blends the results of neighbouring
        // depth tests, which softens the shadow's edge. ES 3 allows linear filtering of a depth
        // texture only together with that mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        // The framebuffer has depth and no colour, so colour output and reading are switched off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        // Starts at the farthest depth, where nothing is in shadow: the map is bound by SetupLit
        // even before something has been drawn into it.
        glClear(GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    void Release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (texture) glDeleteTextures(1, &texture);
    }
};

// An orthographic view along the sun that holds the light-space box [lo, hi].
Mat4 SunViewProjection(const Mat4& lightView, Vec3 lo, Vec3 hi) {
    // Scales and shifts each axis so that lo lands on -1 and hi on 1. With x from -10 to 30 the
    // scale is 2 / 40 = 0.05 and the shift -20 / 40 = -0.5, so -10 gives -1 and 30 gives 1. Each
    // side of the box must be longer than zero. A larger light-space z is a greater depth.
    Mat4 p(1.0f);
    p[0][0] = 2.0f / (hi.x - lo.x);
    p[1][1] = 2.0f / (hi.y - lo.y);
    p[2][2] = 2.0f / (hi.z - lo.z);
    p[3][0] = -(hi.x + lo.x) / (hi.x - lo.x);
    p[3][1] = -(hi.y + lo.y) / (hi.y - lo.y);
    p[3][2] = -(hi.z + lo.z) / (hi.z - lo.z);
    return p * lightView;
}

// Halves and shifts clip space: -1 becomes 0, 0 becomes 0.5 and 1 becomes 1, for x, y and depth
// alike. It needs no division by w because the sun's projection is orthographic.
Mat4 ToTextureSpace() {
    Mat4 b(0.5f);
    b[3] = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return b;
}

bool InMask(uint32_t mask, uint8_t layer) {
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined; such
    // layers are seen by no camera. With mask 5 (binary 101), layers 0 and 2 pass.
    return layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace

// Holds the GL state behind Renderer. `frame` and the per-camera fields are set by Render and
// DrawCamera and are meaningful just while those run; the draw methods read them instead of taking
// them as arguments.
struct Renderer::Impl {
    RendererSettings settings;
    Program lit, depth, sky, effect, canvas;
    GLuint emptyVao = 0;
    GLuint effectVao = 0, effectVbo = 0, effectIbo = 0;
    GLuint canvasVao = 0, canvasVbo = 0, canvasIbo = 0;

    // Keyed by address, which a new mesh may reuse after an old one dies; the owner in each entry
    // settles whether the copy still belongs to that address. Elements of an unordered_map stay
    // put when others are inserted, so pointers to them hold until PurgeMeshes at the end of a
    // frame.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::vector<GpuBatch> batches;
    // Held while their batches stand, so that no other mesh can take an address the set's hash was made from.
    std::vector<MeshPtr> batchedMeshes;
    // Meaningful once haveStaticHash is set; the flag is separate because 0 is a possible hash.
    uint64_t staticHash = 0;
    bool haveStaticHash = false;

    // The static map is kept from frame to frame and redrawn when stale; the dynamic one is
    // redrawn each time Render has a usable shadow camera and a caster.
    ShadowMap staticShadow, dynamicShadow;
    // The sun and focus the static map was last drawn for, compared by StaticShadowStale.
    Vec3 staticShadowSun{0};
    Vec3 staticShadowFocus{0};
    // Set when the casters did not fit into the largest extent, so the map has to move with the
    // focus.
    bool staticShadowFollows = false;
    bool staticShadowDirty = true;

    // Entry 0 is a white pixel made by the constructor and cannot be updated or destroyed from
    // outside, so BindTexture can count on it.
    std::unordered_map<TextureId, Texture> textures;
    // Goes up and is not wound back, so the id of a destroyed texture does not come to mean
    // another one.
    TextureId nextTexture = 1;

    // With anti-aliasing the window's picture is drawn here first: multisampled and resolved into the scene
    // texture, or straight into the scene texture and smoothed from it by FXAA on the way to the window.
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    // The size the off-screen targets were built for, 0 when there are none.
    int windowWidth = 0, windowHeight = 0;
    // Samples per pixel of the multisampled target. 0 means that MSAA is off, and it is never on
    // together with fxaa.
    int samples = 0;
    bool fxaa = false;
    Program fxaaProgram;
    int lastWidth = 0, lastHeight = 0;  // of the window in the last frame

    RenderStats stats;
    // Gathered until TakeErrors fetches it.
    std::string errors;
    bool warnedOfGlError = false;
    uint64_t frameIndex = 0;

    // Per-frame scratch, kept to reuse its memory.
    std::vector<const DrawItem*> staticItems, dynamicItems;
    std::vector<EffectVertex> effectVertices;
    std::vector<uint32_t> effectIndices;
    // One entry of the sorted opaque list: either `batch` is set, or `item` and `gpu` are. The
    // pointers last for the current pass.
    struct OpaqueDraw {
        float distance = 0;  ///< metres from the camera to the nearest point of the bounds
        const GpuBatch* batch = nullptr;
        const DrawItem* item = nullptr;
        GpuMesh* gpu = nullptr;
    };
    std::vector<OpaqueDraw> opaqueDraws;

    // Per camera.
    const RenderFrame* frame = nullptr;
    Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vec3 cameraPos{0}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};
    bool cameraOrtho = false;
    Vec4 fog{0};

    explicit Impl(RendererSettings s) : settings(s) {
        lit = Program(shaders::kLitVertex, shaders::kLitFragment, "lit");
        depth = Program(shaders::kDepthVertex, shaders::kDepthFragment, "shadow");
        sky = Program(shaders::kSkyVertex, shaders::kSkyFragment, "sky");
        effect = Program(shaders::kEffectVertex, shaders::kEffectFragment, "effect");
        canvas = Program(shaders::kCanvasVertex, shaders::kCanvasFragment, "canvas");
        glGenVertexArrays(1, &emptyVao);
        MakeStream(effectVao, effectVbo, effectIbo, false);
        MakeStream(canvasVao, canvasVbo, canvasIbo, true);

        // Stands in as texture 0 and for ids that are not known, so a quad without a picture still
        // has something to sample.
        Texture white;
        glGenTextures(1, &white.id);
        const uint8_t px[4] = {255, 255, 255, 255};
        glBindTexture(GL_TEXTURE_2D, white.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        SetSampling();
        white.width = white.height = 1;
        textures[0] = white;

        staticShadow.Create(settings.staticShadowMapSize);
        dynamicShadow.Create(settings.dynamicShadowMapSize);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // GL_SAMPLES describes the framebuffer bound at this moment. That is the window, since
        // both shadow maps have just left framebuffer 0 bound.
        GLint windowSamples = 0;
        glGetIntegerv(GL_SAMPLES, &windowSamples);
        // A multisampled window smooths edges by itself.
        if (windowSamples == 0 && settings.antiAliasing == AntiAliasing::Msaa) {
            // Capped at what the driver offers: a request for 8 where GL_MAX_SAMPLES is 4 gives 4.
            samples = std::min(settings.msaaSamples, static_cast<int>(maxSamples));
        }
        fxaa = windowSamples == 0 && settings.antiAliasing == AntiAliasing::Fxaa;
        // Compiled just when it is needed. It borrows the sky's vertex shader, which DrawSky also
        // runs with no vertex buffers.
        if (fxaa) fxaaProgram = Program(shaders::kSkyVertex, shaders::kFxaaFragment, "fxaa");
        // Rows are packed end to end in both directions, matching the width * height * 4 bytes
        // that UpdateTexture and ReadPixels work with.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    // The mesh, batch and texture records have no destructors, so their objects are released by
    // hand. The Program members delete themselves after this body, which is why the context must
    // still be current then.
    ~Impl() {
        for (auto& [mesh, gpu] : meshes) gpu.Release();
        for (GpuBatch& b : batches) b.gpu.Release();
        for (auto& [id, t] : textures) ReleaseTexture(t);
        staticShadow.Release();
        dynamicShadow.Release();
        ReleaseWindowTargets();
        GLuint vaos[] = {emptyVao, effectVao, canvasVao};
        glDeleteVertexArrays(3, vaos);
        GLuint buffers[] = {effectVbo, effectIbo, canvasVbo, canvasIbo};
        glDeleteBuffers(4, buffers);
    }

    // Applies to the texture bound at the moment. GL's default filter expects mipmaps, which none
    // of these textures have; without this call they would count as incomplete and sample as
    // black.
    static void SetSampling() {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Clears the whole record, so releasing it again does nothing. The framebuffer goes before the
    // images attached to it.
    static void ReleaseTexture(Texture& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        if (t.id) glDeleteTextures(1, &t.id);
        t = {};
    }

    // Builds a vertex array for data that is replaced at each draw. The attribute pointers refer
    // to the buffers by name, so later glBufferData calls can change size and contents without
    // setting the layout up again. Both layouts use attributes 0 to 2 for position, uv and colour;
    // the canvas has positions of two floats, effects of three.
    static void MakeStream(GLuint& vao, GLuint& vbo, GLuint& ibo, bool canvasLayout) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
        if (canvasLayout) {
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                                  reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                                  reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                                  reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
        } else {
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                                  reinterpret_cast<void*>(offsetof(EffectVertex, position)));
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                                  reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
            glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                                  reinterpret_cast<void*>(offsetof(EffectVertex, color)));
        }
        glBindVertexArray(0);
    }

    // Resets the remembered size too, or EnsureWindowTargets would take the deleted targets for
    // ones that fit.
    void ReleaseWindowTargets() {
        GLuint fbos[] = {msaaFbo, sceneFbo};
        for (GLuint f : fbos) {
            if (f) glDeleteFramebuffers(1, &f);
        }
        GLuint rbs[] = {msaaColor, msaaDepth, sceneDepth};
        for (GLuint rb : rbs) {
            if (rb) glDeleteRenderbuffers(1, &rb);
        }
        if (sceneColor) glDeleteTextures(1, &sceneColor);
        msaaFbo = msaaColor = msaaDepth = sceneFbo = sceneColor = sceneDepth = 0;
        windowWidth = windowHeight = 0;
    }

    // Does nothing without anti-aliasing, for an empty window, or while the size is unchanged, so
    // it is cheap to call each frame. A window shrunk to nothing keeps its old targets until it
    // has a size again.
    void EnsureWindowTargets(int w, int h) {
        if ((samples <= 0 && !fxaa) || w <= 0 || h <= 0 || (w == windowWidth && h == windowHeight)) return;
        ReleaseWindowTargets();
        windowWidth = w;
        windowHeight = h;
        glGenTextures(1, &sceneColor);
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling();
        glGenFramebuffers(1, &sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
        // With MSAA the scene texture merely receives the resolved colour, so depth goes to the
        // multisampled framebuffer, whose attachments must share one sample count. With FXAA the
        // scene texture is drawn into directly and needs a depth buffer of its own.
        if (samples > 0) {
            glGenRenderbuffers(1, &msaaColor);
            glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
            glGenRenderbuffers(1, &msaaDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
            glGenFramebuffers(1, &msaaFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        } else {
            glGenRenderbuffers(1, &sceneDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The multisampled target, the scene texture or the window itself, in that order of
    // preference. Window drawing must ask here, or it would land where PresentWindow then covers
    // it.
    [[nodiscard]] GLuint WindowDrawFbo() const { return samples > 0 ? msaaFbo : (fxaa ? sceneFbo : 0); }

    // From the offscreen picture to the window.
    void PresentWindow(int w, int h) {
        // Two steps, because ES 3 resolves multisampled colour only between equal formats and the
        // window's format may differ from RGBA8. The first blit resolves at the same format, the
        // second converts single samples. Blits are cut by the scissor rectangle, so the scissor
        // test must be off here, as DrawCamera and ClearWindow leave it.
        if (samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFbo);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else if (fxaa) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, w, h);
            // The triangle has to cover the whole window whatever depth is there; the depth test
            // is put back below.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            fxaaProgram.Use();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, sceneColor);
            glUniform1i(fxaaProgram["uTexture"], 0);
            // The size of one pixel in texture coordinates: 1/1280 across for a window 1280 wide.
            const Vec2 texel{1.0f / w, 1.0f / h};
            glUniform2fv(fxaaProgram["uTexel"], 1, &texel[0]);
            glBindVertexArray(emptyVao);
            // No vertex attributes are enabled in emptyVao; the vertex shader has to place the
            // three corners by itself.
            glDrawArrays(GL_TRIANGLES, 0, 3);
            stats.drawCalls++;
            glBindVertexArray(0);
            glEnable(GL_DEPTH_TEST);
        }
        // Reached without anti-aliasing too, where there is nothing to copy. Render draws the
        // screen canvases next and relies on the window being bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Returns the up-to-date GPU copy of a mesh, uploading it at first use, after a change of
    // revision, or when the entry belonged to a dead mesh at the same address. Null means there is
    // nothing to draw. An upload leaves no vertex array bound, so callers bind theirs after this
    // call.
    GpuMesh* MeshFor(const MeshPtr& mesh) {
        if (!mesh || mesh->indices.empty()) return nullptr;
        GpuMesh& gpu = meshes[mesh.get()];
        if (!gpu.vao || gpu.owner.expired() || gpu.revision != mesh->revision) {
            Upload(*mesh, gpu);
            gpu.owner = mesh;
        }
        return &gpu;
    }

    // Frees the copies of meshes that no longer exist. Erasing returns the next iterator, so the
    // loop steps forward by itself only when it keeps an entry.
    void PurgeMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                it->second.Release();
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Draws from the start of the bound vertex array's index buffer. `type` must be the one the
    // indices were uploaded with; the effect stream uses the 32-bit default.
    void DrawElements(GLsizei count, GLenum type = GL_UNSIGNED_INT) {
        glDrawElements(GL_TRIANGLES, count, type, nullptr);
        stats.drawCalls++;
        stats.triangles += count / 3;
    }

    // Merging is costly, so it is done when the hash of the static set changes, not each frame.
    // Adding, removing or changing one static item in a way the hash sees rebuilds all batches, so
    // things that move belong among the dynamic items.
    void UpdateStaticBatches() {
        const uint64_t h = StaticSetHash(staticItems);
        if (haveStaticHash && h == staticHash) return;
        haveStaticHash = true;
        staticHash = h;
        // Must come before clear(), which would drop the GL names without deleting the objects.
        for (GpuBatch& b : batches) b.gpu.Release();
        batches.clear();
        batchedMeshes.clear();
        for (const DrawItem* item : staticItems) batchedMeshes.push_back(item->mesh);
        StaticBatchSettings bs;
        bs.cellSize = settings.staticCellSize;
        ForEachStaticBatch(staticItems, bs, [this](StaticBatch&& sb) {
            GpuBatch gb;
            Upload(sb.mesh, gb.gpu);
            // Replaces the bounds Upload worked out with those the batch was made with.
            gb.gpu.bounds = sb.bounds;
            gb.material = sb.material;
            gb.layer = sb.layer;
            gb.cullDistance = sb.cullDistance;
            batches.push_back(std::move(gb));
        });
        // The map still shows the old casters, so the next StaticShadowStale has to say yes.
        staticShadowDirty = true;
    }

    // A pure rotation with no shift: light space shares its origin with the world. That keeps the
    // texel grid in DrawDynamicShadow fixed in the world as long as the sun does not turn.
    static Mat4 SunView(Vec3 sunDirection) {
        Mat4 m = glm::mat4_cast(LookRotation(sunDirection));
        return glm::inverse(m);
    }

    // The static map covers every static caster, up to `maxStaticShadowExtent` around `focus`; a world larger than
    // that is followed: the map is drawn again once the focus has gone a quarter of the extent from its centre.
    [[nodiscard]] bool StaticShadowStale(const Environment& env, Vec3 focus) const {
        // The small tolerance keeps rounding in the sun's direction from forcing a redraw each
        // frame. The distance test below matters only for a map that follows; with an extent of
        // 200 m it asks for a redraw after 50 m.
        if (staticShadowDirty || glm::length(staticShadowSun - env.sunDirection) > 1e-5f) return true;
        return staticShadowFollows && glm::length(focus - staticShadowFocus) > settings.maxStaticShadowExtent * 0.25f;
    }

    // Fits a box in light space around the static casters, cuts it to the largest extent if need
    // be, and draws the batches into the map. Leaves `valid` false when nothing casts a shadow.
    void DrawStaticShadow(const Environment& env, Vec3 focus) {
        staticShadow.valid = false;
        staticShadowFocus = focus;
        staticShadowFollows = false;
        Bounds all;
        bool any = false;
        for (const GpuBatch& b : batches) {
            if (!b.material.castShadows) continue;
            // Starts from the first caster, so that a default box at the origin does not stretch
            // the result.
            if (!any) all = b.gpu.bounds;
            all.Encapsulate(b.gpu.bounds);
            any = true;
        }
        // Recorded before the early return: a scene without static casters would otherwise count
        // as stale and be gone through again each frame.
        staticShadowDirty = false;
        staticShadowSun = env.sunDirection;
        if (!any) return;
        const Mat4 lightView = SunView(env.sunDirection);
        Bounds ls = all.Transformed(lightView);
        // A metre of margin keeps casters off the map's edge and gives a perfectly flat scene a
        // depth above zero.
        ls.min -= Vec3(1.0f);
        ls.max += Vec3(1.0f);
        const float half = settings.maxStaticShadowExtent * 0.5f;
        const Vec3 lf = Vec3(lightView * Vec4(focus, 1));
        // Width and height are cut to the extent; depth keeps its full range, so tall casters
        // towards the sun are not lost. With a half extent of 100, a side from -300 to 500 and the
        // focus at 50, the side becomes -50 to 150.
        for (int axis = 0; axis < 2; ++axis) {
            if (ls.max[axis] - ls.min[axis] <= 2 * half) continue;
            ls.min[axis] = std::max(ls.min[axis], lf[axis] - half);
            ls.max[axis] = std::min(ls.max[axis], lf[axis] + half);
            // A focus beyond the casters can leave an empty or reversed side: at 700 in the same
            // example the minimum is 600 and the maximum 500. A metre is kept so that
            // SunViewProjection does not divide by zero.
            if (ls.max[axis] - ls.min[axis] < 1.0f) ls.max[axis] = ls.min[axis] + 1.0f;
            staticShadowFollows = true;
        }
        staticShadow.viewProjection = SunViewProjection(lightView, ls.min, ls.max);
        staticShadow.sampleMatrix = ToTextureSpace() * staticShadow.viewProjection;
        // The longer side decides, as the map is square: 204.8 m over 2048 texels makes 0.1 m a
        // texel.
        staticShadow.texelWorld = std::max(ls.max.x - ls.min.x, ls.max.y - ls.min.y) / staticShadow.size;
        // In a world wider than the map, the cells beyond its reach cast nothing into it.
        const Frustum reach = Frustum::FromMatrix(staticShadow.viewProjection);
        BeginShadowPass(staticShadow);
        // Batches are already in world space, so one identity matrix serves them all. It is set
        // after BeginShadowPass, which puts the depth program in use.
        glUniformMatrix4fv(depth["uModel"], 1, GL_FALSE, &Mat4(1.0f)[0][0]);
        for (const GpuBatch& b : batches) {
            if (!b.material.castShadows || !reach.Intersects(b.gpu.bounds)) continue;
            glBindVertexArray(b.gpu.vao);
            DrawElements(b.gpu.indexCount, b.gpu.indexType);
        }
        EndShadowPass();
        staticShadow.valid = true;
        stats.shadowMapRedraws++;
    }

    // Expects the map's viewProjection to be set already, and leaves the depth program in use for
    // the caller's uModel. A matching EndShadowPass must follow.
    void BeginShadowPass(const ShadowMap& map) {
        glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
        glViewport(0, 0, map.size, map.size);
        // glClear obeys both the scissor rectangle and the depth mask; left over from another
        // pass, either could keep part of the old shadows.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the sun, more on steep faces, so that a lit surface
        // does not shadow itself in stripes.
        glPolygonOffset(1.5f, 3.0f);
        depth.Use();
        glUniformMatrix4fv(depth["uViewProjection"], 1, GL_FALSE, &map.viewProjection[0][0]);
    }

    static void EndShadowPass() {
        // Left on, the offset would shift the depth of the camera passes as well.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindVertexArray(0);
    }

    // Covers the part of the camera's view within shadowDistance and is drawn anew each time.
    // Transparent items cast nothing here.
    void DrawDynamicShadow(const Environment& env, const CameraView& cam, float aspect) {
        dynamicShadow.valid = false;
        bool anyCaster = false;
        for (const DrawItem* item : dynamicItems)
            anyCaster |= item->material.castShadows && !item->material.transparent;
        if (!anyCaster) return;
        CameraView near = cam;
        // Only the near part of the view gets these shadows: spread over the whole view, the map's
        // texels would be much coarser.
        near.farClip = std::min(cam.farClip, cam.nearClip + settings.shadowDistance);
        const auto corners = FrustumCorners(ProjectionMatrix(near, aspect) * ViewMatrix(cam.world));
        // The mean of the eight corners is the centre of a ball that holds them all. A ball keeps
        // its size when the camera turns, where a tight box would change its texel size with each
        // turn.
        Vec3 centre(0);
        for (const Vec3& c : corners) centre += c / 8.0f;
        float radius = 0;
        for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
        // Rounded up to whole metres, so tiny changes in the computed corners do not alter the
        // texel size: 37.2 and 37.3 both give 38.
        radius = std::ceil(radius);
        const Mat4 lightView = SunView(env.sunDirection);
        Vec3 lc = Vec3(lightView * Vec4(centre, 1));
        // Moving the box in whole texels keeps shadow edges from crawling as the camera moves.
        const float texel = 2.0f * radius / dynamicShadow.size;
        // With texels of 0.1 m, a centre at 12.37 goes to 12.3 and stays there until it reaches
        // 12.4. Depth needs no such steps, since it does not move the grid.
        lc.x = std::floor(lc.x / texel) * texel;
        lc.y = std::floor(lc.y / texel) * texel;
        // The box reaches 60 m further towards the sun, so that casters outside the view still
        // throw their shadows into it.
        const Vec3 lo{lc.x - radius, lc.y - radius, lc.z - radius - 60.0f};
        const Vec3 hi{lc.x + radius, lc.y + radius, lc.z + radius};
        dynamicShadow.viewProjection = SunViewProjection(lightView, lo, hi);
        dynamicShadow.sampleMatrix = ToTextureSpace() * dynamicShadow.viewProjection;
        dynamicShadow.texelWorld = texel;
        const Frustum lightFrustum = Frustum::FromMatrix(dynamicShadow.viewProjection);
        BeginShadowPass(dynamicShadow);
        for (const DrawItem* item : dynamicItems) {
            if (!item->material.castShadows || item->material.transparent) continue;
            GpuMesh* gpu = MeshFor(item->mesh);
            // Tested against the sun's box, not the camera's view: something off screen can still
            // cast a visible shadow.
            if (!gpu || !lightFrustum.Intersects(gpu->bounds.Transformed(item->world))) continue;
            glUniformMatrix4fv(depth["uModel"], 1, GL_FALSE, &item->world[0][0]);
            glBindVertexArray(gpu->vao);
            DrawElements(gpu->indexCount, gpu->indexType);
        }
        EndShadowPass();
        dynamicShadow.valid = true;
    }

    // Shared by the lit and effect programs, so that both fade alike. `p` must already be in use.
    void SetFogUniforms(Program& p) {
        const Environment& env = frame->environment;
        glUniform4fv(p["uFog"], 1, &fog[0]);
        const Vec3 fc = Linear(env.fogColor);
        glUniform3fv(p["uFogColor"], 1, &fc[0]);
        glUniform3fv(p["uCameraPos"], 1, &cameraPos[0]);
    }

    // Sets everything in the lit program that does not change from one object to the next;
    // SetMaterial adds the rest. It must be called again whenever another program has been in use,
    // as DrawTransparent does between sprites.
    void SetupLit() {
        const Environment& env = frame->environment;
        lit.Use();
        glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE, &viewProjection[0][0]);
        const Vec3 sunDir = glm::normalize(env.sunDirection);
        glUniform3fv(lit["uSunDirection"], 1, &sunDir[0]);
        const Vec3 sun = Linear(env.sunColor) * env.sunIntensity;
        glUniform3fv(lit["uSunLight"], 1, &sun[0]);
        glUniform1f(lit["uShadowStrength"], env.shadowStrength);
        const Vec3 sky = Linear(env.ambientSky) * env.ambientIntensity;
        const Vec3 eq = Linear(env.ambientEquator) * env.ambientIntensity;
        const Vec3 gr = Linear(env.ambientGround) * env.ambientIntensity;
        glUniform3fv(lit["uAmbientSky"], 1, &sky[0]);
        glUniform3fv(lit["uAmbientEquator"], 1, &eq[0]);
        glUniform3fv(lit["uAmbientGround"], 1, &gr[0]);
        const int count = std::min(static_cast<int>(frame->pointLights.size()), kMaxPointLights);
        Vec4 pos[kMaxPointLights];
        Vec3 col[kMaxPointLights];
        for (int i = 0; i < count; ++i) {
            const PointLight& l = frame->pointLights[i];
            // Position and range travel together in one vector; the floor of 0.01 keeps a light
            // with no range from passing 0 on.
            pos[i] = Vec4(l.position, std::max(l.range, 0.01f));
            col[i] = Linear(l.color) * l.intensity;
        }
        glUniform1i(lit["uPointCount"], count);
        // Without lights the arrays above are not filled, so they must not be read.
        if (count > 0) {
            glUniform4fv(lit["uPointPosition"], count, &pos[0][0]);
            glUniform3fv(lit["uPointColor"], count, &col[0][0]);
        }
        // The first two values are the texel sizes in metres, 0 for a map that is not valid or
        // when sun shadows are off; this is how `valid` reaches the shader. The last two are the
        // size of a texel in texture coordinates.
        const bool shadows = env.sunShadows;
        const Vec4 params{shadows && staticShadow.valid ? staticShadow.texelWorld : 0.0f,
                          shadows && dynamicShadow.valid ? dynamicShadow.texelWorld : 0.0f, 1.0f / staticShadow.size,
                          1.0f / dynamicShadow.size};
        glUniform4fv(lit["uShadowParams"], 1, &params[0]);
        glUniformMatrix4fv(lit["uStaticShadowMatrix"], 1, GL_FALSE, &staticShadow.sampleMatrix[0][0]);
        glUniformMatrix4fv(lit["uDynamicShadowMatrix"], 1, GL_FALSE, &dynamicShadow.sampleMatrix[0][0]);
        // The shadow maps live on units 1 and 2, away from the pictures on unit 0. Both are bound
        // even when unused. Unit 0 is made active again because UpdateTexture and others bind
        // without choosing a unit.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, staticShadow.texture);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, dynamicShadow.texture);
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(lit["uStaticShadow"], 1);
        glUniform1i(lit["uDynamicShadow"], 2);
        glUniform1f(lit["uExposure"], env.exposure);
        SetFogUniforms(lit);
    }

    // Sets the per-object part of the lit program, which must be in use. `world` is the identity
    // for batches.
    void SetMaterial(const MaterialParams& m, const Mat4& world) {
        glUniformMatrix4fv(lit["uModel"], 1, GL_FALSE, &world[0][0]);
        // The inverse transpose keeps normals square to their surface under uneven scale: a scale
        // of 2 along x halves the normal's x part instead of doubling it.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(world)));
        glUniformMatrix3fv(lit["uNormalMatrix"], 1, GL_FALSE, &normal[0][0]);
        const Vec3 tint = Linear(m.tint);
        // An opaque material ignores the alpha of its tint, so alpha 0.3 without `transparent`
        // still gives 1.
        const Vec4 tint4(tint, m.transparent ? m.tint.a : 1.0f);
        glUniform4fv(lit["uTint"], 1, &tint4[0]);
        const Vec3 emission = Linear(m.emission) * m.emissionIntensity;
        glUniform3fv(lit["uEmission"], 1, &emission[0]);
        glUniform1i(lit["uUnlit"], m.unlit ? 1 : 0);
        glUniform1i(lit["uReceiveShadows"], m.receiveShadows ? 1 : 0);
    }

    // Nearest first: the software rasteriser tests depth before shading, so what a nearer wall hides is hardly
    // paid for, and indoors most of the picture is hidden several times over.
    void DrawOpaque(const Frustum& frustum, uint32_t mask) {
        // Collects what the camera can see of batches and dynamic items into one list, so that
        // both kinds are sorted together, then draws it. Each entry is tested for layer, view and
        // cull distance, the cheap layer test first.
        opaqueDraws.clear();
        for (const GpuBatch& b : batches) {
            if (!InMask(mask, b.layer) || !frustum.Intersects(b.gpu.bounds)) continue;
            const float d = DistanceTo(b.gpu.bounds, cameraPos);
            // A cull distance of 0 means no limit. Distance is measured to the nearest point of
            // the bounds, so a large piece does not vanish while the camera stands beside it.
            if (b.cullDistance > 0 && d > b.cullDistance) continue;
            opaqueDraws.push_back({d, &b, nullptr, nullptr});
        }
        for (const DrawItem* item : dynamicItems) {
            if (item->material.transparent || !InMask(mask, item->layer)) continue;
            GpuMesh* gpu = MeshFor(item->mesh);
            if (!gpu) continue;
            const Bounds wb = gpu->bounds.Transformed(item->world);
            if (!frustum.Intersects(wb)) continue;
            const float d = DistanceTo(wb, cameraPos);
            if (item->cullDistance > 0 && d > item->cullDistance) continue;
            opaqueDraws.push_back({d, nullptr, item, gpu});
        }
        // Stable, so that draws at one distance (a room seen from inside it) keep the order they came in.
        std::stable_sort(opaqueDraws.begin(), opaqueDraws.end(),
                         [](const OpaqueDraw& a, const OpaqueDraw& b) { return a.distance < b.distance; });
        SetupLit();
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        // The software rasteriser keeps every triangle of a picture until the picture is done, the backs of
        // closed shapes too; culled, they cost nothing. The kit winds faces clockwise seen from the front.
        glCullFace(GL_BACK);
        for (const OpaqueDraw& d : opaqueDraws) {
            // Set for each draw, since neighbours in the sorted list can differ.
            if (d.batch ? d.batch->gpu.twoSided : d.gpu->twoSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
            // Batches are in world space, with mirrored parts rewound as they were merged.
            const bool mirrored = !d.batch && glm::determinant(glm::mat3(d.item->world)) < 0;
            // An odd number of negative scales turns the winding over: a scale of (-1, 1, 1) has
            // determinant -1, so its front faces come out counter-clockwise and would be culled
            // without this.
            glFrontFace(mirrored ? GL_CCW : GL_CW);
            if (d.batch) {
                SetMaterial(d.batch->material, Mat4(1.0f));
                glBindVertexArray(d.batch->gpu.vao);
                DrawElements(d.batch->gpu.indexCount, d.batch->gpu.indexType);
            } else {
                SetMaterial(d.item->material, d.item->world);
                glBindVertexArray(d.gpu->vao);
                DrawElements(d.gpu->indexCount, d.gpu->indexType);
            }
        }
        // The later passes and the next shadow pass draw both sides of their triangles and count
        // on culling being off.
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glBindVertexArray(0);
    }

    // Runs after the opaque pass with the depth test still on, so that pixels already covered need
    // not be shaded as sky.
    void DrawSky(const CameraView& cam) {
        const Environment& env = frame->environment;
        sky.Use();
        Mat4 rotationOnly = view;
        // Without the camera's position the sky stays infinitely far away however far the camera
        // travels.
        rotationOnly[3] = Vec4(0, 0, 0, 1);
        // The sky follows only the camera's turn; a far plane near infinity keeps the sums well conditioned.
        const Mat4 proj = cam.orthographic ? PerspectiveMatrix(60, 1, 0.1f, 10) : projection;
        const Mat4 inv = glm::inverse(proj * rotationOnly);
        glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, &inv[0][0]);
        const Vec3 top = Linear(env.skyTop), horizon = Linear(env.skyHorizon);
        glUniform3fv(sky["uSkyTop"], 1, &top[0]);
        glUniform3fv(sky["uSkyHorizon"], 1, &horizon[0]);
        const Vec3 sunDir = glm::normalize(env.sunDirection);
        glUniform3fv(sky["uSunDirection"], 1, &sunDir[0]);
        // A sky with `stars` above 0.5 counts as night and loses the glow around the sun.
        const Vec3 glow = env.stars > 0.5f ? Vec3(0) : Linear(env.sunColor) * 0.8f;
        glUniform3fv(sky["uSunGlow"], 1, &glow[0]);
        glUniform1f(sky["uStars"], env.stars);
        glDepthMask(GL_FALSE);
        // Less-or-equal, so that a sky drawn exactly at the far plane still passes against the
        // cleared depth of 1.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats.drawCalls++;
        stats.triangles++;
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }

    // Sets up the effect program and blending for the quads collected so far; FlushEffects has to
    // follow before other quads are added. Blending stays on afterwards, and the calling pass
    // switches it off.
    void BeginEffects(TextureId texture, int mode, bool additive) {
        effect.Use();
        glUniformMatrix4fv(effect["uViewProjection"], 1, GL_FALSE, &viewProjection[0][0]);
        glUniform1f(effect["uExposure"], frame->environment.exposure);
        SetFogUniforms(effect);
        BindTexture(texture, effect);
        glUniform1i(effect["uMode"], mode);
        glUniform1i(effect["uAdditive"], additive ? 1 : 0);
        glEnable(GL_BLEND);
        if (additive) {
            // Adds the colour at full weight, so alpha takes no part in the blend itself; the
            // shader is told through uAdditive.
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            // Alpha is blended with its own factors so that a render texture ends up with true
            // coverage: 0.5 over an empty target stores 0.5, where the colour factors would store
            // 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }

    // An id that is unknown or already destroyed falls back to the white pixel. Needs `p` in use,
    // since it sets uniforms.
    void BindTexture(TextureId id, Program& p) {
        auto it = textures.find(id);
        const Texture& t = it != textures.end() ? it->second : textures[0];
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glUniform1i(p["uTexture"], 0);
        // Uploaded pictures start with their top row, pictures drawn by GL with their bottom row,
        // so render textures are read upside down.
        glUniform1i(p["uFlipV"], t.renderTarget ? 1 : 0);
    }

    // Uploads the collected quads, draws them in one call with whatever state is set, and empties
    // the lists. Clearing keeps their memory for the next batch.
    void FlushEffects() {
        if (effectIndices.empty()) return;
        glBindVertexArray(effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectVertices.size() * sizeof(EffectVertex)),
                     effectVertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectIndices.size() * sizeof(uint32_t)),
                     effectIndices.data(), GL_STREAM_DRAW);
        DrawElements(static_cast<GLsizei>(effectIndices.size()));
        glBindVertexArray(0);
        effectVertices.clear();
        effectIndices.clear();
    }

    // Corners must go round the quad in order, since the two triangles are 0 1 2 and 0 2 3.
    // Indices count from the vertices already collected: the second quad uses 4 5 6 and 4 6 7.
    void AddQuad(const Vec3 corners[4], const Vec2 uvs[4], const Color& color) {
        const auto base = static_cast<uint32_t>(effectVertices.size());
        for (int i = 0; i < 4; ++i) effectVertices.push_back({corners[i], uvs[i], color});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) effectIndices.push_back(base + i);
    }

    /// A level strip through the points, mitred at the joints so that a translucent ribbon shows no seams.
    void AddGroundRibbon(const LineItem& line, float endWidth) {
        constexpr float kLift = 0.03f;  // metres above the points, clear of the floor it lies on
        const std::vector<Vec3>& p = line.points;
        const size_t n = p.size();
        float total = 0;
        for (size_t i = 1; i < n; ++i) total += glm::distance(p[i - 1], p[i]);
        // All points in one place: there is nothing to draw, and `along / total` below would
        // divide by zero.
        if (total <= 0) return;
        auto sideAt = [&](size_t i) {
            // The direction from the previous point to the next, so a joint gets the average
            // heading of its two sides; at the ends the point itself stands in for the missing
            // neighbour. Height is dropped to keep the strip level across.
            Vec3 tangent = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
            tangent.y = 0;
            // Neighbours straight above each other, or in one place, give no heading to normalise,
            // so the side is taken along x.
            if (glm::dot(tangent, tangent) < 1e-10f) return Vec3(1, 0, 0);
            return glm::normalize(glm::cross(Vec3(0, 1, 0), tangent));
        };
        float along = 0;
        Vec3 prevLeft{}, prevRight{};
        float prevV = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) along += glm::distance(p[i - 1], p[i]);
            // Tapers by distance travelled, not by point number. From width 2 to 0 over 10 m, the
            // half width 5 m along is 0.5. Lerp gives the full width, hence the half.
            const float w = Lerp(line.width, endWidth, along / total) * 0.5f;
            const Vec3 centre = p[i] + Vec3(0, kLift, 0);
            const Vec3 side = sideAt(i);
            const Vec3 left = centre - side * w, right = centre + side * w;
            // Counted in line widths: 5 m along a 2 m wide line gives 2.5. The floor keeps a line
            // of no width from dividing by zero.
            const float v = along / std::max(line.width, 0.01f);
            if (i > 0) {
                // Both quads at a joint use the very same two points, so they neither overlap nor
                // leave a gap.
                const Vec3 corners[4] = {prevLeft, left, right, prevRight};
                const Vec2 uvs[4] = {{0, prevV}, {0, v}, {1, v}, {1, prevV}};
                AddQuad(corners, uvs, line.color);
            }
            prevLeft = left;
            prevRight = right;
            prevV = v;
        }
    }

    // Turns the camera's visible lines into quads and draws them together in one call. Quads are
    // rebuilt for each camera, because free lines turn to face it.
    void DrawLines(uint32_t mask) {
        bool any = false;
        for (const LineItem& line : frame->lines) {
            if (!InMask(mask, line.layer) || line.points.size() < 2) continue;
            const size_t n = line.points.size();
            // A loop has one segment more, and the `% n` below joins its last point to the first.
            const size_t segments = line.loop ? n : n - 1;
            // A negative end width means the line does not taper.
            const float endWidth = line.endWidth < 0 ? line.width : line.endWidth;
            if (line.onGround) {
                AddGroundRibbon(line, endWidth);
                any = true;
                continue;
            }
            for (size_t i = 0; i < segments; ++i) {
                const Vec3 a = line.points[i], b = line.points[(i + 1) % n];
                const Vec3 along = b - a;
                // Two equal points have no direction, and normalising would give NaN.
                if (glm::dot(along, along) < 1e-12f) continue;
                // Here the taper goes by segment number: with four segments from width 1 to 0, the
                // second runs from 0.75 to 0.5 whatever its length.
                const float wa = Lerp(line.width, endWidth, static_cast<float>(i) / segments);
                const float wb = Lerp(line.width, endWidth, static_cast<float>(i + 1) / segments);
                // In an orthographic view all lines of sight are parallel, so the camera's
                // position says nothing about the direction.
                const Vec3 eye = cameraOrtho ? cameraForward : (a + b) * 0.5f - cameraPos;
                Vec3 side = glm::cross(along, eye);
                // A line pointing straight at the eye has no sideways direction of its own; any
                // one across the view will do.
                if (glm::dot(side, side) < 1e-12f) side = cameraUp;
                side = glm::normalize(side) * 0.5f;
                // Stretched by half a width at both ends, so that segments overlap at their joints.
                const Vec3 dir = glm::normalize(along) * 0.5f;
                const Vec3 corners[4] = {a - dir * wa - side * wa, b + dir * wb - side * wb, b + dir * wb + side * wb,
                                         a - dir * wa + side * wa};
                const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                AddQuad(corners, uvs, line.color);
                any = true;
            }
        }
        if (!any) return;
        BeginEffects(0, 0, false);
        // Lines are tested against depth but leave none, so they do not hide what is blended after
        // them.
        glDepthMask(GL_FALSE);
        // Pulled towards the camera, so that a path lying on the ground does not flicker through it.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        FlushEffects();
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Adds the sprite's quad to the shared effect list; the caller flushes it.
    void AddSprite(const SpriteItem& s) {
        Vec3 origin, right, up;
        if (s.billboard) {
            origin = Vec3(s.world[3]);
            // A billboard takes its directions from the camera and keeps just the scale of its own
            // matrix, which is the length of its columns.
            right = cameraRight * glm::length(Vec3(s.world[0]));
            up = cameraUp * glm::length(Vec3(s.world[1]));
        } else {
            origin = Vec3(s.world[3]);
            right = Vec3(s.world[0]);
            up = Vec3(s.world[1]);
        }
        // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1
        // to 1 and y from 0 to 1, so it stands on its origin.
        const float x0 = -s.pivot.x * s.size.x, x1 = (1 - s.pivot.x) * s.size.x;
        const float y0 = -s.pivot.y * s.size.y, y1 = (1 - s.pivot.y) * s.size.y;
        const Vec3 corners[4] = {origin + right * x0 + up * y0, origin + right * x1 + up * y0,
                                 origin + right * x1 + up * y1, origin + right * x0 + up * y1};
        const Vec4 r = s.uvRect;
        // uvRect holds x, y, width and height with v running down the picture, so the bottom
        // corners take y plus height.
        const Vec2 uvs[4] = {{r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}, {r.x, r.y}};
        AddQuad(corners, uvs, s.tint);
    }

    // Blended surfaces have to be drawn from far to near, so transparent items and sprites are
    // sorted together in one list.
    void DrawTransparent(const Frustum& frustum, uint32_t mask) {
        struct Entry {
            float depth;
            const DrawItem* item;
            const SpriteItem* sprite;
        };
        std::vector<Entry> entries;
        for (const DrawItem* item : dynamicItems) {
            if (!item->material.transparent || !InMask(mask, item->layer)) continue;
            GpuMesh* gpu = MeshFor(item->mesh);
            if (!gpu) continue;
            const Bounds wb = gpu->bounds.Transformed(item->world);
            if (!frustum.Intersects(wb)) continue;
            if (item->cullDistance > 0 && DistanceTo(wb, cameraPos) > item->cullDistance) continue;
            // Depth is taken along the view direction at the centre of the bounds, so two large
            // objects that pass through each other are ordered as wholes.
            entries.push_back({glm::dot(wb.Center() - cameraPos, cameraForward), item, nullptr});
        }
        for (const SpriteItem& s : frame->sprites) {
            if (!InMask(mask, s.layer)) continue;
            entries.push_back({glm::dot(Vec3(s.world[3]) - cameraPos, cameraForward), nullptr, &s});
        }
        // Farthest first, and stable, so that sprites lying in one plane keep the order the frame
        // gave them.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
        // With depth writes on, a nearer surface could cut out a part of one drawn after it. The
        // test stays on, so opaque walls still hide them.
        glDepthMask(GL_FALSE);
        TextureId spriteTexture = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.item) {
                // Repeated for each item, because a run of sprites in between puts the effect
                // program in use.
                SetupLit();
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                SetMaterial(e.item->material, e.item->world);
                // Not null here: items whose mesh gave nothing were left out when the list was
                // made.
                GpuMesh* gpu = MeshFor(e.item->mesh);
                glBindVertexArray(gpu->vao);
                DrawElements(gpu->indexCount, gpu->indexType);
                glBindVertexArray(0);
                continue;
            }
            // Neighbouring sprites that share a texture go in one draw.
            spriteTexture = e.sprite->texture;
            // A run goes on while the next entry is a sprite with the same texture, which keeps
            // the sorted order intact. Sprites A, A, B, a mesh, then A make four draws: both As,
            // B, the mesh, and the last A.
            AddSprite(*e.sprite);
            const bool last =
                i + 1 == entries.size() || !entries[i + 1].sprite || entries[i + 1].sprite->texture != spriteTexture;
            if (last) {
                BeginEffects(spriteTexture, 0, false);
                FlushEffects();
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // One draw for each batch, in the frame's order and after the sorted surfaces. Particles in a
    // batch are not sorted.
    void DrawParticles(uint32_t mask) {
        glDepthMask(GL_FALSE);
        for (const ParticleBatch& batch : frame->particles) {
            if (!InMask(mask, batch.layer) || batch.particles.empty()) continue;
            for (const Particle& p : batch.particles) {
                // `size` is the full width of the square, so each arm is half of it.
                const Vec3 r = cameraRight * (p.size * 0.5f), u = cameraUp * (p.size * 0.5f);
                const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                         p.position - r + u};
                const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                AddQuad(corners, uvs, p.color);
            }
            // A batch without a texture asks the shader for mode 1 instead of a picture.
            BeginEffects(batch.texture, batch.texture == 0 ? 1 : 0, batch.additive);
            FlushEffects();
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Uploads the list once and draws its commands as ranges of the same buffers, in order, so
    // later ones cover earlier ones. `clip` is false for canvases in the world, whose clip
    // rectangles are ignored and whose camera scissor must stay as it is.
    void DrawCanvas(const CanvasDrawList& list, const Mat4& matrix, bool clip) {
        if (list.commands.empty() || list.indices.empty()) return;
        canvas.Use();
        glUniformMatrix4fv(canvas["uMatrix"], 1, GL_FALSE, &matrix[0][0]);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(canvasVao);
        glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(CanvasVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        for (const CanvasCommand& c : list.commands) {
            if (c.indexCount == 0) continue;
            BindTexture(c.texture, canvas);
            // A clip of zero width means no clipping. The scissor test may still be on after the
            // last command, and Render switches it off when all canvases are done.
            if (clip && c.clip.z > 0) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(c.clip.x), static_cast<GLint>(c.clip.y), static_cast<GLsizei>(c.clip.z),
                          static_cast<GLsizei>(c.clip.w));
            } else if (clip) {
                glDisable(GL_SCISSOR_TEST);
            }
            // firstIndex counts indices while GL wants bytes: index 6 starts at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
            stats.drawCalls++;
            stats.triangles += c.indexCount / 3;
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }

    // Drawn last for the camera, in the order submitted, with the depth test on and writes off:
    // walls hide a canvas, but its own overlapping layers do not fight over depth.
    void DrawWorldCanvases(uint32_t mask) {
        glDepthMask(GL_FALSE);
        for (const WorldCanvas& wc : frame->worldCanvases) {
            if (!wc.list || !InMask(mask, wc.layer)) continue;
            DrawCanvas(*wc.list, viewProjection * wc.world, false);
        }
        glDepthMask(GL_TRUE);
    }

    // Where a camera draws: its framebuffer and size in pixels.
    bool TargetOf(const CameraView& cam, GLuint& fbo, int& w, int& h) {
        // Target 0 is the window. Its size comes from the frame, and a window without area makes
        // the camera be skipped.
        if (cam.target == 0) {
            fbo = WindowDrawFbo();
            w = frame->width;
            h = frame->height;
            return w > 0 && h > 0;
        }
        auto it = textures.find(cam.target);
        if (it == textures.end() || !it->second.renderTarget) {
            LogWarning("A camera draws into texture {}, which is not a render texture", cam.target);
            return false;
        }
        fbo = it->second.fbo;
        w = it->second.width;
        h = it->second.height;
        return true;
    }

    // Draws everything one camera sees into its part of its target. It binds and sets all it needs
    // first, so it does not depend on the camera before it.
    void DrawCamera(const CameraView& cam) {
        GLuint fbo = 0;
        int tw = 0, th = 0;
        if (!TargetOf(cam, fbo, tw, th)) return;
        // The viewport is given in fractions of the target: x 0.5 and width 0.5 of 1920 pixels
        // give 960 and 960. The size is at least one pixel, which keeps the aspect ratio below
        // from dividing by zero.
        const int x = static_cast<int>(std::lround(cam.viewport.x * tw));
        const int y = static_cast<int>(std::lround(cam.viewport.y * th));
        const int w = std::max(1, static_cast<int>(std::lround(cam.viewport.z * tw)));
        const int h = std::max(1, static_cast<int>(std::lround(cam.viewport.w * th)));
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(x, y, w, h);
        // glViewport does not limit glClear; the scissor does, so a small inset camera clears its
        // own rectangle and not the whole target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        const Environment& env = frame->environment;
        switch (cam.clear) {
            case CameraView::Clear::Sky: {
                const Color c = env.skyHorizon;
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraView::Clear::SolidColor:
                glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, cam.clearColor.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            // Keeps the colours already there, so this camera's picture goes over that of the one
            // before it and is not hidden by its depth.
            case CameraView::Clear::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraView::Clear::Nothing:
                break;
        }
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        view = ViewMatrix(cam.world);
        projection = ProjectionMatrix(cam, aspect);
        viewProjection = projection * view;
        cameraPos = Vec3(cam.world[3]);
        // Normalised because a scaled camera transform would otherwise stretch billboards and
        // distort sorting depths.
        cameraRight = glm::normalize(Vec3(cam.world[0]));
        cameraUp = glm::normalize(Vec3(cam.world[1]));
        cameraForward = glm::normalize(Vec3(cam.world[2]));
        cameraOrtho = cam.orthographic;
        const bool fogOn = cam.fog && env.fog;
        // The last value selects the fog: 0 for none, 1 for linear, 2 for the other modes. Both
        // the camera and the environment must want fog.
        fog = Vec4(env.fogStart, env.fogEnd, env.fogDensity,
                   !fogOn ? 0.0f : (env.fogMode == Environment::FogMode::Linear ? 1.0f : 2.0f));
        const Frustum frustum = Frustum::FromMatrix(viewProjection);

        // The order matters: opaque surfaces lay down depth, the sky fills what they left, and the
        // blended passes come last because they need the finished picture behind them.
        DrawOpaque(frustum, cam.cullingMask);
        if (cam.clear == CameraView::Clear::Sky) DrawSky(cam);
        DrawLines(cam.cullingMask);
        DrawTransparent(frustum, cam.cullingMask);
        DrawParticles(cam.cullingMask);
        DrawWorldCanvases(cam.cullingMask);
        // Otherwise the next clear of the window, or the blit that presents it, would be cut to
        // this rectangle.
        glDisable(GL_SCISSOR_TEST);
    }

    // Draws one whole frame. The frame is borrowed: pointers to its items, cameras and lists are
    // kept while this runs, so it must not change meanwhile.
    void Render(const RenderFrame& f) {
        const auto start = std::chrono::steady_clock::now();
        stats = {};
        frame = &f;
        ++frameIndex;
        EnsureWindowTargets(f.width, f.height);
        lastWidth = f.width;
        lastHeight = f.height;

        staticItems.clear();
        dynamicItems.clear();
        // Transparent items go with the dynamic ones even if static, because they have to be
        // sorted by distance for each camera and cannot be merged.
        for (const DrawItem& item : f.items) {
            if (!item.mesh) continue;
            (item.isStatic && !item.material.transparent ? staticItems : dynamicItems).push_back(&item);
        }
        UpdateStaticBatches();
        stats.staticBatches = static_cast<int>(batches.size());

        std::vector<const CameraView*> order;
        const CameraView* shadowCamera = nullptr;
        // Cameras that draw into textures come first, so that a window camera can show this
        // frame's picture of them. Within each group the frame's order is kept.
        for (const CameraView& c : f.cameras) {
            if (c.target != 0) order.push_back(&c);
        }
        for (const CameraView& c : f.cameras) {
            if (c.target == 0) {
                order.push_back(&c);
                // One camera decides where the shadow maps lie, and the others share them: the
                // last that draws to the window, or failing that the last of all.
                shadowCamera = &c;
            }
        }
        if (!shadowCamera && !order.empty()) shadowCamera = order.back();

        const Environment& env = f.environment;
        if (env.sunShadows) {
            const Vec3 focus = shadowCamera ? Vec3(shadowCamera->world[3]) : Vec3(0);
            // Both maps are ready before the first camera draws, since SetupLit samples them.
            if (StaticShadowStale(env, focus)) DrawStaticShadow(env, focus);
            if (shadowCamera) {
                int w = 0, h = 0;
                GLuint fbo = 0;
                if (TargetOf(*shadowCamera, fbo, w, h)) {
                    // Follows the camera's own part of the target, so that the shadow box fits
                    // what it shows. The floor of one pixel guards the division.
                    const float aspect = (shadowCamera->viewport.z * w) / std::max(1.0f, shadowCamera->viewport.w * h);
                    DrawDynamicShadow(env, *shadowCamera, aspect);
                }
            }
        }

        bool windowCleared = false;
        for (const CameraView* cam : order) {
            // Cleared once, just before the first window camera: later ones may draw over it, and
            // areas no camera covers show the clear colour.
            if (cam->target == 0 && !windowCleared) {
                ClearWindow(f);
                windowCleared = true;
            }
            DrawCamera(*cam);
        }
        // With no window camera the window would otherwise show leftovers from an earlier frame.
        if (!windowCleared) ClearWindow(f);

        if (f.width > 0 && f.height > 0) PresentWindow(f.width, f.height);
        // Drawn after the picture has been presented, straight into the window, so text and
        // interface edges are not smoothed by FXAA.
        if (!f.screenCanvases.empty() && f.width > 0 && f.height > 0) {
            glViewport(0, 0, f.width, f.height);
            glDisable(GL_DEPTH_TEST);
            Mat4 pixels(1.0f);
            // Maps pixels to clip space with the origin at the bottom left: in a window 1280 wide,
            // x 0 gives -1, 640 gives 0 and 1280 gives 1.
            pixels[0][0] = 2.0f / f.width;
            pixels[1][1] = 2.0f / f.height;
            pixels[3] = Vec4(-1, -1, 0, 1);
            for (const CanvasDrawList* list : f.screenCanvases) {
                if (list) DrawCanvas(*list, pixels, true);
            }
            glDisable(GL_SCISSOR_TEST);
            glEnable(GL_DEPTH_TEST);
        }

        // Looking through all meshes each frame is not worth it, so a dead mesh's buffers may
        // linger for up to 120 frames.
        if (frameIndex % 120 == 0) PurgeMeshes();
        // GL may hold several error flags and hands out one for each call, so they are read until
        // none is left. The text stops growing at about 400 characters in case no one takes it.
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
            if (errors.size() < 400) errors += fmt::format("GL error 0x{:04X}; ", e);
            // Once: a driver that rejects a call tends to reject it every frame.
            if (!warnedOfGlError) LogWarning("The graphics driver rejected a drawing call (GL error 0x{:04X})", e);
            warnedOfGlError = true;
        }
        // The frame belongs to the caller and may be gone after this returns.
        frame = nullptr;
        // Time spent on this thread issuing commands; the GPU may still be working on them.
        stats.cpuMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Clears the whole of whichever framebuffer stands for the window. Scissor off and depth
    // writes on come first, as both limit what glClear touches.
    void ClearWindow(const RenderFrame& f) {
        glBindFramebuffer(GL_FRAMEBUFFER, WindowDrawFbo());
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, f.width, f.height);
        glDepthMask(GL_TRUE);
        glClearColor(f.windowClear.r, f.windowClear.g, f.windowClear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
};

Renderer::Renderer(RendererSettings settings) : impl_(std::make_unique<Impl>(settings)) {}
// Defined here because destroying a unique_ptr needs the complete Impl, which exists in this file
// alone.
Renderer::~Renderer() = default;

void Renderer::Render(const RenderFrame& frame) {
    impl_->Render(frame);
}

// A reference to the live counters: the next Render resets them, so copy what has to be kept.
const RenderStats& Renderer::Stats() const {
    return impl_->stats;
}

// Hands out an id even when the image is rejected: UpdateTexture then logs a warning and the
// texture stays without pixels until a good picture is given.
TextureId Renderer::CreateTexture(const Image& image) {
    Texture t;
    glGenTextures(1, &t.id);
    const TextureId id = impl_->nextTexture++;
    impl_->textures[id] = t;
    UpdateTexture(id, image);
    return id;
}

// Refuses id 0, which would recolour everything drawn without a texture, and render textures,
// whose pixels come from cameras.
void Renderer::UpdateTexture(TextureId id, const Image& image) {
    auto it = impl_->textures.find(id);
    if (id == 0 || it == impl_->textures.end() || it->second.renderTarget) {
        LogWarning("Cannot update texture {}: it is not a picture texture", id);
        return;
    }
    // GL reads width * height * 4 bytes from the pointer without knowing the vector's length, so a
    // mismatch must stop here. The product is taken in size_t so that large sizes do not overflow
    // an int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        LogWarning("Cannot update texture {}: the picture is empty or its pixels do not match its size", id);
        return;
    }
    Texture& t = it->second;
    glBindTexture(GL_TEXTURE_2D, t.id);
    // A new texture has size 0 by 0, so its first picture takes this path and gets storage and
    // filters. A picture of the same size then overwrites the pixels in place.
    if (t.width != image.width || t.height != image.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        Impl::SetSampling();
        t.width = image.width;
        t.height = image.height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

// Quietly ignores 0 and unknown ids. Sprites that still use the id turn to the white pixel, and a
// camera that targets it is skipped with a warning.
void Renderer::DestroyTexture(TextureId id) {
    auto it = impl_->textures.find(id);
    if (id == 0 || it == impl_->textures.end()) return;
    Impl::ReleaseTexture(it->second);
    impl_->textures.erase(it);
}

TextureId Renderer::CreateRenderTexture(int width, int height) {
    Texture t;
    t.renderTarget = true;
    // GL cannot draw into a texture without area, so each side is at least one pixel.
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Impl::SetSampling();
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // Starts transparent, so something that shows the texture before a camera has drawn into it
    // does not show random memory.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const TextureId id = impl_->nextTexture++;
    impl_->textures[id] = t;
    return id;
}

// An unknown id gives 0 by 0. Id 0 here is the white pixel and gives 1 by 1, not the size of the
// window.
Vec2 Renderer::TextureSize(TextureId id) const {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end()) return {0, 0};
    return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

// Copies a target back as RGBA with the top row first, waiting until the GPU has finished drawing
// it. An unknown target, a picture texture, or the window before its first frame gives an empty
// image.
Image Renderer::ReadPixels(TextureId target) const {
    Image image;
    GLuint fbo = 0;
    if (target == 0) {
        // The window is read at the size of the last frame. Read it before the buffers are
        // swapped, as its contents are undefined afterwards.
        image.width = impl_->lastWidth;
        image.height = impl_->lastHeight;
        if (image.width <= 0 || image.height <= 0) return {};
    } else {
        auto it = impl_->textures.find(target);
        if (it == impl_->textures.end() || !it->second.renderTarget) return image;
        fbo = it->second.fbo;
        image.width = it->second.width;
        image.height = it->second.height;
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures count from the top.
    const size_t row = static_cast<size_t>(image.width) * 4;
    // Swaps rows from the outside in and stops at the middle: of 5 rows, 0 trades with 4 and 1
    // with 3, while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                         image.pixels.begin() + (image.height - 1 - y) * row);
    }
    return image;
}

// Returns the GL errors gathered since the last call and starts again with none.
std::string Renderer::TakeErrors() {
    std::string out;
    std::swap(out, impl_->errors);
    return out;
}

}  // namespace engine
