/*
 * Turns a WasteKind into what the recycling scene shows of it: a colour, an emoji, a round
 * picture, litter, a street bin with its lid and bay, a bag, a board pocket and an item for the
 * board. WasteColour ties these together, since bins, bays, bags, pockets, the picture's ring and
 * the board's stripes take their colour from it. MakeLitter and MakeBoardItem call each other for
 * different kinds, and that split must stay one-way for each kind or the calls never end. Meshes
 * are gathered in a local Assembly, which Take or Finish uses up at the end. The bin's lid and
 * picture are separate, and fit the bin through the two position functions.
 */
#include "art/models/city/recycling.h"

#include <algorithm>
#include <cmath>

#include "art/kit/assembly.h"
#include "art/kit/kit_random.h"
#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/ui/text_engine.h"

namespace filiz {

using engine::Color;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using namespace kit;
namespace pal = palette;

// Changing a colour here changes it on the bins, pockets and pictures together, which keeps them
// matched for the player. The switch has no default, and a value it does not name gets kStone.
Color WasteColour(WasteKind kind) {
    switch (kind) {
        case WasteKind::Paper:
            return engine::Mix(pal::kWater, pal::kRoad, 0.25f);  // a deep blue
        case WasteKind::Metal:
            return engine::Mix(pal::kStone, pal::kRoad, 0.35f);
        case WasteKind::Plastic:
            return pal::kSun;
        case WasteKind::Glass:
            return pal::kLeafDark;
        case WasteKind::Organic:
            return pal::kWoodDark;
        case WasteKind::CD:
            return pal::kLavender;
        case WasteKind::Battery:
            return pal::kCoral;
    }
    return pal::kStone;
}

// The strings are literals, so the pointer stays valid for the whole run and must not be freed. A
// kind the switch does not name gets the recycling sign.
const char* WasteEmoji(WasteKind kind) {
    switch (kind) {
        case WasteKind::Paper:
            return "📰";
        case WasteKind::Metal:
            return "🥫";
        case WasteKind::Plastic:
            return "🧴";
        case WasteKind::Glass:
            return "🫙";
        case WasteKind::Organic:
            return "🍎";
        case WasteKind::CD:
            return "💿";
        case WasteKind::Battery:
            return "🔋";
    }
    return "♻";
}

// Paints in two layers over a transparent square of RGBA bytes: first the paper disc with its
// coloured ring, then the emoji copied out of the text engine's atlas. Colours are stored
// unmultiplied by alpha.
engine::Image MakeWastePicture(WasteKind kind, int side) {
    engine::Image out;
    out.width = out.height = side;
    // Widening to size_t before multiplying keeps the byte count from overflowing int, and zero in
    // all four channels means fully transparent.
    out.pixels.assign(static_cast<size_t>(side) * side * 4, 0);
    const Color ring = WasteColour(kind), paper = pal::kPaper;
    // The disc stops one pixel short of the image's edge, which leaves room for its smoothed rim.
    // With side = 128, c is 64, outer 63 and inner about 54.2.
    const float c = side / 2.0f, outer = side / 2.0f - 1, inner = outer * 0.86f;
    // Lays a colour over the pixel already there. It does no bounds check, so callers must stay
    // inside the image: the disc loop walks the image itself, and the emoji's box is about 1.03 *
    // outer wide and centred, roughly half the side.
    const auto put = [&out](int x, int y, Color col, float alpha) {
        uint8_t* p = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
        const float a0 = p[3] / 255.0f, a = alpha + a0 * (1 - alpha);
        const auto blend = [&](int i, float v) {
            const float under = p[i] / 255.0f;
            // The weighted sum is divided by the combined alpha because the stored colours are not
            // premultiplied; the test avoids dividing by zero when both layers are transparent.
            // Half-covering an opaque pixel gives a = 1 and an even mix of the two colours.
            const float mixed = a > 0 ? (v * alpha + under * a0 * (1 - alpha)) / a : 0;
            // Adding 0.5 before the cast rounds to the nearest byte, where the cast alone would
            // round down.
            p[i] = static_cast<uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255 + 0.5f);
        };
        blend(0, col.r);
        blend(1, col.g);
        blend(2, col.b);
        p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
    };
    // The disc, its edge smoothed over a pixel.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distances are measured from the pixel's middle, hence the half, so the disc comes
            // out symmetrical about c.
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            // Coverage falls from 1 to 0 as d goes from outer - 0.5 to outer + 0.5; for side = 128
            // a pixel at d = 63.25 gets 0.25.
            const float cover = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) continue;
            // The same one-pixel ramp, here from paper inside to ring outside, centred on the
            // inner radius.
            const float t = std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
            put(x, y, engine::Mix(paper, ring, t), cover);
        }
    // The picture, taken from the emoji face as the interface draws it and scaled into the disc.
    engine::TextEngine& text = engine::TextEngine::Shared();
    // Without a ready text engine the caller still gets a usable image, the plain disc in the
    // kind's colour.
    if (!text.Ready()) return out;
    engine::TextSettings settings;
    // This size sets how the glyph is laid out, not how large it appears: the copy below stretches
    // it to a box taken from the disc.
    settings.size = static_cast<float>(side) * 0.55f;
    settings.rich = false;
    settings.wrap = false;
    const engine::TextLayout layout = text.Layout(WasteEmoji(kind), settings);
    const engine::Image& atlas = text.atlas().image();
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        // Glyphs that are not pictures are passed over, and so are empty ones, whose zero height
        // would break the aspect division below.
        if (!g.emoji || g.source.width <= 0 || g.source.height <= 0) continue;
        // A square with sides of 1.2 radii has its corners at 0.6 * 1.414 = 0.85 of the radius, so
        // the picture never touches the ring.
        const float box = inner * 1.2f;  // the picture's side in the disc
        // The longer side fills the box and the other shrinks to keep the proportions: a glyph
        // twice as wide as high gets w = box and h = box / 2.
        const float aspect = static_cast<float>(g.source.width) / static_cast<float>(g.source.height);
        const float w = aspect >= 1 ? box : box * aspect, h = aspect >= 1 ? box / aspect : box;
        const int x0 = static_cast<int>(c - w / 2), y0 = static_cast<int>(c - h / 2);
        for (int y = 0; y < static_cast<int>(h); ++y)
            for (int x = 0; x < static_cast<int>(w); ++x) {
                // Picks the nearest source texel without filtering. For a source 64 wide drawn
                // 32.5 wide, x = 10 reads column 19; the min keeps rounding from stepping into the
                // neighbouring glyph.
                const int sx = g.source.x + std::min(g.source.width - 1, static_cast<int>(x * g.source.width / w));
                const int sy = g.source.y + std::min(g.source.height - 1, static_cast<int>(y * g.source.height / h));
                // A source rectangle that reaches past the atlas would read outside its pixels, so
                // those texels are left out.
                if (sx >= atlas.width || sy >= atlas.height) continue;
                const uint8_t* s = &atlas.pixels[(static_cast<size_t>(sy) * atlas.width + sx) * 4];
                if (s[3] == 0) continue;
                // The glyph's own alpha goes in as coverage, so its soft edges blend into the
                // paper below.
                put(x0 + x, y0 + y, Color{s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1}, s[3] / 255.0f);
            }
        // One picture is enough: after the first usable emoji glyph the rest of the layout is
        // ignored.
        break;
    }
    return out;
}

namespace {

/// A crumpled sheet of newsprint: a jittered slab with a folded flap, grey print stripes on top.
Mesh Newspaper(uint64_t seed) {
    Assembly a;
    Mesh sheet = BevelBox({0.34f, 0.05f, 0.26f}, 0.015f, pal::kWallLight);
    // Cutting the slab finer has to come before Jitter, which can only move vertices that exist;
    // otherwise just the box's edges would shift and its flat top would stay flat.
    Subdivide(sheet, 0.08f);
    Jitter(sheet, {0.02f, 0.015f, 0.02f}, seed);
    a.Add(sheet, {0, 0.045f, 0});
    Mesh flap = BevelBox({0.2f, 0.03f, 0.16f}, 0.01f, pal::kWall);
    // Another seed than the sheet's, so the flap does not repeat the same displacements.
    Jitter(flap, {0.01f, 0.01f, 0.01f}, seed + 1);
    a.Add(flap, {0.05f, 0.085f, 0.02f}, {8, 20, 0});
    // The sheet's top lies at 0.045 + 0.025 = 0.07 before jittering, and a stripe 0.006 thick
    // centred at 0.073 rests right on it.
    for (int i = 0; i < 3; ++i)
        a.Add(BevelBox({0.16f, 0.006f, 0.025f}, 0, pal::kStone.Scaled(0.8f)), {-0.06f, 0.073f, -0.08f + i * 0.05f});
    a.Add(BevelBox({0.08f, 0.006f, 0.07f}, 0, pal::kCoral), {0.09f, 0.073f, -0.06f});
    return std::move(a).Take("newspaper");
}

/// A flattened cardboard box with its flaps, and a strip of tape.
Mesh Cardboard() {
    Assembly a;
    a.Add(BevelBox({0.38f, 0.04f, 0.28f}, 0.01f, pal::kSand.Scaled(0.9f)), {0, 0.02f, 0});
    // The flap spans y 0.035 to 0.065, so it sinks 5 mm into the box below, whose top is at 0.04.
    a.Add(BevelBox({0.36f, 0.03f, 0.12f}, 0.008f, pal::kSand), {0, 0.05f, 0.06f}, {0, 0, 0}, {1, 1, 1});
    a.Add(BevelBox({0.06f, 0.008f, 0.3f}, 0, pal::kWood), {0, 0.068f, 0});
    return std::move(a).Take("cardboard");
}

/// A drink can lying on its side, dented, with a coloured band and its ring pull.
Mesh Can() {
    Assembly a;
    const Color metal = pal::kStone.Scaled(1.1f);
    // Lathe points are pairs of radius and height, spun about y. Starting and ending at radius 0
    // closes both ends of the can.
    Mesh body =
        Lathe({{0, 0}, {0.04f, 0}, {0.045f, 0.012f}, {0.045f, 0.12f}, {0.036f, 0.135f}, {0, 0.135f}}, 12, metal);
    // The band is 2 mm wider than the can's wall; at an equal radius the two surfaces would
    // coincide and flicker. The labels on the bottle and jar do the same.
    Mesh band = Lathe({{0.047f, 0.03f}, {0.047f, 0.1f}}, 12, pal::kCoral);
    // Joining the parts first lets one Jitter call dent them together, and its fixed seed makes
    // every can alike.
    Mesh can = Merge(std::vector<Mesh>{body, band});
    Jitter(can, {0.004f, 0.002f, 0.004f}, 3);
    // A turn of -90 degrees about z lays the can's height along +x, so 0 to 0.135 becomes -0.068
    // to 0.067, centred on the origin. The lift is about the can's radius, which puts it on the
    // ground.
    a.Add(can, {-0.068f, 0.046f, 0}, {0, 0, -90});
    a.Add(BevelBox({0.012f, 0.004f, 0.03f}, 0.001f, pal::kStone), {0.072f, 0.06f, 0}, {90, 0, 0});
    return std::move(a).Take("can");
}

/// A plastic bottle on its side: a see-through blue body, a label and a cap.
Mesh Bottle() {
    Assembly a;
    const Color plastic = engine::Mix(pal::kWater, pal::kWallLight, 0.35f);
    Mesh body = Lathe({{0, 0},
                       {0.04f, 0},
                       {0.045f, 0.015f},
                       {0.045f, 0.15f},
                       {0.03f, 0.2f},
                       {0.016f, 0.225f},
                       {0.016f, 0.24f},
                       {0, 0.24f}},
                      10, plastic);
    Mesh label = Lathe({{0.047f, 0.05f}, {0.047f, 0.11f}}, 10, pal::kSun);
    // The cap starts at 0.235, below the neck's end at 0.24, so it grips the neck and hides the
    // joint.
    Mesh cap = Lathe({{0.019f, 0.235f}, {0.019f, 0.26f}, {0, 0.26f}}, 8, pal::kTeal);
    // With the cap the bottle is 0.26 long, and half of that is the shift that centres it once
    // laid down.
    a.Add(Merge(std::vector<Mesh>{body, label, cap}), {-0.13f, 0.046f, 0}, {0, 0, -90});
    return std::move(a).Take("bottle");
}

/// A yoghurt cup knocked over, its foil lid half off.
Mesh Cup() {
    Assembly a;
    Mesh cup =
        Lathe({{0, 0}, {0.035f, 0}, {0.05f, 0.1f}, {0.054f, 0.1f}, {0.054f, 0.106f}, {0, 0.106f}}, 12, pal::kWallLight);
    // The band widens with the cup's tapering wall: the wall's radius is about 0.042 at height
    // 0.045 and 0.046 at 0.075, which keeps the band some 3 mm outside throughout.
    Mesh band = Lathe({{0.045f, 0.045f}, {0.049f, 0.075f}}, 12, pal::kLavender);
    a.Add(Merge(std::vector<Mesh>{cup, band}), {-0.05f, 0.054f, 0}, {0, 0, -90});
    a.Add(Lathe({{0.055f, 0}, {0.055f, 0.004f}, {0, 0.004f}}, 12, pal::kStone.Scaled(1.15f)), {0.07f, 0.056f, 0.02f},
          {0, 30, -90});
    return std::move(a).Take("yoghurt cup");
}

/// A glass jar standing up, green-tinted glass with a red lid and a paper label.
Mesh Jar() {
    Assembly a;
    const Color glass = engine::Mix(pal::kLeafLight, pal::kWater, 0.5f);
    Mesh jar = Lathe({{0, 0}, {0.06f, 0}, {0.065f, 0.01f}, {0.065f, 0.13f}, {0.05f, 0.15f}, {0.05f, 0.16f}, {0, 0.16f}},
                     12, glass);
    Mesh label = Lathe({{0.067f, 0.04f}, {0.067f, 0.1f}}, 12, pal::kWallLight);
    // The lid is wider than the neck, 0.054 against 0.05, and begins 5 mm below its top.
    Mesh lid = Lathe({{0.054f, 0.155f}, {0.054f, 0.185f}, {0, 0.185f}}, 12, pal::kCoral);
    a.Add(Merge(std::vector<Mesh>{jar, label, lid}), {0, 0, 0}, {0, 0, 0});
    return std::move(a).Take("jar");
}

/// An apple core: the two ends of an apple, eaten down to a waist, with its stem and a leaf.
Mesh AppleCore() {
    Assembly a;
    Mesh core = Lathe({{0, 0},
                       {0.03f, 0.005f},
                       {0.045f, 0.025f},
                       {0.022f, 0.05f},
                       {0.018f, 0.07f},
                       {0.024f, 0.095f},
                       {0.044f, 0.115f},
                       {0.03f, 0.135f},
                       {0, 0.14f}},
                      10, engine::Mix(pal::kSand, pal::kWallLight, 0.5f));
    Mesh peel1 = Lathe({{0.03f, 0.004f}, {0.046f, 0.024f}, {0.04f, 0.03f}}, 10, pal::kCoral);
    Mesh peel2 = Lathe({{0.04f, 0.11f}, {0.046f, 0.116f}, {0.03f, 0.136f}}, 10, pal::kCoral);
    Mesh apple = Merge(std::vector<Mesh>{core, peel1, peel2});
    // Scaled by 1.3 the core is 0.182 long and reaches from -0.09 to about 0.09, where the stem
    // below begins. The stem, leaf and pips are placed at final size, so a new scale means moving
    // them too.
    a.Add(apple, {-0.09f, 0.058f, 0}, {0, 0, -90}, Vec3(1.3f));
    a.Add(Tube(std::vector<Vec3>{{0.09f, 0.05f, 0}, {0.12f, 0.06f, 0.01f}}, 0.006f, 5, pal::kWoodDark));
    a.Add(BevelBox({0.05f, 0.004f, 0.025f}, 0, pal::kLeaf), {0.125f, 0.062f, 0.025f}, {0, 30, 10});
    for (float z : {-0.01f, 0.012f}) a.Add(FacetedSphere(0.008f, 0, pal::kWoodDark), {0.0f, 0.05f, z + 0.03f});
    return std::move(a).Take("apple core");
}

/// A banana skin, its three strips spread out from the stalk.
Mesh BananaSkin() {
    Assembly a;
    const Color skin = pal::kSun;
    for (int i = 0; i < 3; ++i) {
        // The three strips point at -50, 0 and 50 degrees, fanning out towards +x, while the stalk
        // runs to -x.
        const float turn = -50.0f + i * 50.0f;
        const float r = engine::kPi / 180 * turn;
        const Vec3 dir{std::cos(r), 0, std::sin(r)};
        // Each strip sinks from 0.04 at the stalk to 0.012 at its tip, nearly flat on the ground.
        // The five radii below belong to a curve of 4 segments, so change the two together.
        std::vector<Vec3> path =
            CurvePoints({0, 0.04f, 0}, dir * 0.08f + Vec3(0, 0.035f, 0), dir * 0.16f + Vec3(0, 0.012f, 0), 4);
        a.Add(Tube(path, std::vector<float>{0.02f, 0.022f, 0.02f, 0.016f, 0.01f}, 6, skin));
    }
    a.Add(Tube(std::vector<Vec3>{{0, 0.04f, 0}, {-0.07f, 0.05f, 0}}, std::vector<float>{0.018f, 0.012f}, 6,
               engine::Mix(skin, pal::kWoodDark, 0.3f)));
    a.Add(FacetedSphere(0.012f, 0, pal::kWoodDark), {-0.075f, 0.05f, 0});
    return std::move(a).Take("banana skin");
}

}  // namespace

// The parity of the variant picks between two shapes for Paper, Plastic and Organic, and its full
// value sets the turn. A kind the switch does not name leaves the piece an empty mesh.
Mesh MakeLitter(WasteKind kind, int variant) {
    Mesh piece;
    const bool second = variant % 2 == 1;
    switch (kind) {
        case WasteKind::Paper:
            // The variant also seeds the crumpling, so different newspapers are creased
            // differently.
            piece = second ? Cardboard() : Newspaper(static_cast<uint64_t>(variant) + 11);
            break;
        case WasteKind::Metal:
            piece = Can();
            break;
        case WasteKind::Plastic:
            piece = second ? Cup() : Bottle();
            break;
        case WasteKind::Glass:
            piece = Jar();
            break;
        case WasteKind::Organic:
            piece = second ? BananaSkin() : AppleCore();
            break;
        case WasteKind::CD:
        case WasteKind::Battery:
            // These two kinds borrow the board's model. MakeBoardItem must go on building them
            // itself, since sending them back here would recurse without end.
            piece = MakeBoardItem(kind, variant);
            break;
    }
    // Litter is drawn a little larger than life, so that a child sees it on the lawn from a few steps away.
    Assembly a;
    // The turn spreads neighbouring variants apart, for example 6 * 67 = 402, which wraps to 42
    // degrees. Scaling is about the origin, so shapes modelled on y = 0 stay on the ground.
    a.Add(piece, Vec3(0), {0, static_cast<float>(variant * 67 % 360), 0}, Vec3(1.8f));
    return std::move(a).Finish("litter", {.floorReach = 0.05f, .floorBrightness = 0.75f, .cornerReach = 0});
}

// The height is the rim's top, 0.92 + 0.03, and z lies 1 cm inside the rim's back edge at 0.32.
// Placing the lid's origin here makes a turn about x open it. Move this point whenever the rim in
// MakeStreetBin moves.
Vec3 StreetBinHinge() {
    return {0, 0.95f, 0.31f};
}

// The middle of the white frame on the bin's front. The frame's face is at -0.305 - 0.01 = -0.315,
// so a picture placed here floats 3 mm before it and does not flicker against it.
Vec3 StreetBinPictureAt() {
    return {0, 0.55f, -0.318f};
}

Mesh MakeStreetBin(WasteKind kind) {
    const Color body = WasteColour(kind);
    Assembly a;
    // A body narrowing a little to the foot, a darker plinth, a rim, the picture's white frame and two wheels.
    a.Add(Extrude({{-0.33f, 0.06f}, {0.33f, 0.06f}, {0.36f, 0.9f}, {-0.36f, 0.9f}}, 0.6f, 0.03f, body), {0, 0, 0},
          {0, 0, 0});
    a.Add(BevelBox({0.74f, 0.06f, 0.64f}, 0.02f, body.Scaled(0.8f)), {0, 0.92f, 0});
    // The plinth reaches up to 0.07 and the body starts at 0.06, so they overlap by 1 cm.
    a.Add(BevelBox({0.62f, 0.07f, 0.52f}, 0.02f, body.Scaled(0.7f)), {0, 0.035f, 0});
    // The frame's back half is sunk 5 mm into the body's front at z = -0.3. StreetBinPictureAt
    // depends on this position.
    a.Add(BevelBox({0.44f, 0.44f, 0.02f}, 0.015f, pal::kWallLight), {0, 0.55f, -0.305f});
    // Turned 90 degrees about z, each wheel has its axle along x; its centre is as high as its
    // radius, 0.07, so it just touches the ground.
    for (float x : {-0.28f, 0.28f})
        a.Add(Lathe({{0, -0.03f}, {0.07f, -0.03f}, {0.07f, 0.03f}, {0, 0.03f}}, 10, pal::kRoad), {x, 0.07f, 0.26f},
              {0, 0, 90});
    a.Add(BevelBox({0.5f, 0.05f, 0.05f}, 0.015f, body.Scaled(0.75f)), {0, 0.8f, 0.33f});
    return std::move(a).Finish("street bin", {.floorReach = 0.3f, .floorBrightness = 0.7f, .cornerReach = 0});
}

// Put at StreetBinHinge, the closed lid covers z from -0.35 to 0.31 and rests its underside, y = 0
// here, on the rim. The colour is mixed slightly lighter than the body's.
Mesh MakeStreetBinLid(WasteKind kind) {
    const Color body = WasteColour(kind);
    Assembly a;
    // Modelled about the hinge: the lid reaches forward to -z from it.
    a.Add(BevelBox({0.76f, 0.06f, 0.66f}, 0.025f, engine::Mix(body, pal::kWallLight, 0.12f)), {0, 0.03f, -0.33f});
    // Half of the grip sticks out past the lid's front edge at -0.66.
    a.Add(BevelBox({0.3f, 0.05f, 0.06f}, 0.02f, body.Scaled(0.7f)), {0, 0.03f, -0.66f});
    return std::move(a).Take("street bin lid");
}

Mesh MakeBinBay(WasteKind kind) {
    Assembly a;
    // The marking runs from z = -1.4 to 0.4, so most of it lies in front of a bin standing at the
    // origin.
    a.Add(BevelBox({1.1f, 0.008f, 1.8f}, 0, pal::kWallLight), {0, 0.004f, -0.5f});
    // The coloured panel is 9 cm smaller on each side, leaving a pale border, and its top is at
    // 0.012 against 0.008, so it covers the pale one without flicker.
    a.Add(BevelBox({0.92f, 0.012f, 1.62f}, 0, engine::Mix(WasteColour(kind), pal::kWallLight, 0.2f)),
          {0, 0.006f, -0.5f});
    return std::move(a).Take("bin bay");
}

// The bag is modelled about the middle of its body, not its foot: squashed to 0.85 of 0.2, it
// hangs some 0.17 below y = 0, so whoever sets it on the ground has to lift it.
Mesh MakeRubbishBag(WasteKind kind) {
    const Color bag = engine::Mix(WasteColour(kind), pal::kRoad, 0.35f);
    Assembly a;
    Mesh body = FacetedSphere(0.2f, 1, bag);
    Jitter(body, {0.02f, 0.02f, 0.02f}, 5);
    a.Add(body, Vec3(0), Vec3(0), {1, 0.85f, 1});
    // The knot starts at 0.15, inside the body's top at about 0.17, then pinches in and flares out
    // again.
    a.Add(Lathe({{0.05f, 0}, {0.02f, 0.06f}, {0.05f, 0.1f}, {0, 0.11f}}, 6, bag), {0, 0.15f, 0});
    return std::move(a).Take("rubbish bag");
}

// The origin is the middle of the cork's front face, which looks along +z, so things pinned on it
// start at z = 0. middleHeight is how far that middle is above the ground.
Mesh MakeCorkBoard(Vec2 size, float middleHeight) {
    Assembly a;
    const float frame = 0.08f;
    Mesh cork = BevelBox({size.x, size.y, 0.04f}, 0.01f, engine::Mix(pal::kSand, pal::kWood, 0.45f));
    // The cork's grain: its corners a shade lighter or darker here and there.
    Subdivide(cork, 0.12f);
    {
        // Shades are stored per vertex, so the cork had to be cut finer first. This generator is
        // separate because its draws follow the vertex count; sharing it with the flecks would
        // move them all whenever the cutting changed.
        KitRandom grain(0xC0A7);
        for (engine::Vertex& v : cork.vertices) v.color = v.color.Scaled(grain.Range(0.93f, 1.05f));
    }
    a.Add(cork, {0, 0, -0.02f});
    // Flecks in the cork, so that it reads as cork and not as a brown plank.
    KitRandom rnd(0xC0C0);
    const Color corkColour = engine::Mix(pal::kSand, pal::kWood, 0.45f);
    // Flecks keep 5 cm from the cork's edges, so the board must be more than 0.1 metres each way
    // for these ranges to hold. They stand 2.5 mm proud of the face.
    for (int i = 0; i < 90; ++i)
        a.Add(BevelBox(Vec3(rnd.Range(0.012f, 0.025f), rnd.Range(0.01f, 0.02f), 0.003f), 0,
                       engine::Mix(corkColour, pal::kWoodDark, rnd.Range(0.15f, 0.4f))),
              {rnd.Range(-size.x / 2 + 0.05f, size.x / 2 - 0.05f), rnd.Range(-size.y / 2 + 0.05f, size.y / 2 - 0.05f),
               0.001f},
              {0, 0, rnd.Range(0.0f, 90.0f)});
    const Color wood = pal::kWoodDark;
    // The top and bottom bars run past the cork by a frame's width at each end and so fill the
    // corners; the side bars fit between them.
    a.Add(BevelBox({size.x + 2 * frame, frame, 0.09f}, 0.02f, wood), {0, size.y / 2 + frame / 2, 0});
    a.Add(BevelBox({size.x + 2 * frame, frame, 0.09f}, 0.02f, wood), {0, -size.y / 2 - frame / 2, 0});
    a.Add(BevelBox({frame, size.y, 0.09f}, 0.02f, wood), {size.x / 2 + frame / 2, 0, 0});
    a.Add(BevelBox({frame, size.y, 0.09f}, 0.02f, wood), {-size.x / 2 - frame / 2, 0, 0});
    const float top = size.y / 2 + frame + 0.1f;
    // Each post reaches from the ground at -middleHeight up to top. With size.y = 1 and
    // middleHeight = 1.4, top is 0.68, the length 2.08 and the centre -0.36.
    for (float x : {-size.x / 2 - frame * 1.5f, size.x / 2 + frame * 1.5f})
        a.Add(BevelBox({0.1f, middleHeight + top, 0.1f}, 0.02f, wood), {x, (top - middleHeight) / 2, -0.03f});
    // A little roof over the board, against the rain, and a sign strip with the recycling colours.
    a.Add(BevelBox({size.x + 0.4f, 0.06f, 0.4f}, 0.02f, pal::kTeal), {0, size.y / 2 + frame + 0.1f, 0.12f},
          {0, -12, 0});
    const WasteKind stripe[] = {WasteKind::Paper, WasteKind::Plastic, WasteKind::Glass,
                                WasteKind::Metal, WasteKind::CD,      WasteKind::Battery};
    // Six equal pieces fill the board's width: at 2.4 metres each is 0.4 wide, with centres from
    // -1.0 to 1.0. The 6 and the 12, half a piece, follow the array's length and must change with
    // it.
    for (int i = 0; i < 6; ++i)
        a.Add(BevelBox({size.x / 6, 0.04f, 0.02f}, 0, WasteColour(stripe[i])),
              {-size.x / 2 + size.x / 12 + i * size.x / 6, size.y / 2 + frame + 0.03f, 0.05f});
    return std::move(a).Finish("cork board", {.floorReach = 0, .floorBrightness = 1, .cornerReach = 0});
}

// The pocket's back lies on z = 0, the board's face, and it opens upwards. All its parts follow
// kBoardPocketSize, apart from their thicknesses.
Mesh MakeBoardPocket(WasteKind kind) {
    const Color c = WasteColour(kind);
    const Vec3 s = kBoardPocketSize;
    Assembly a;
    // An open box on the board: back, two sides, a bottom and a front lower than the sides, so it reads as a tray
    // that things drop into.
    a.Add(BevelBox({s.x, s.y, 0.02f}, 0.006f, c.Scaled(0.75f)), {0, 0, 0.01f});
    // Moving each side in by half its thickness keeps the outer faces flush with the pocket's
    // width.
    a.Add(BevelBox({0.025f, s.y, s.z}, 0.008f, c), {-s.x / 2 + 0.0125f, 0, s.z / 2});
    a.Add(BevelBox({0.025f, s.y, s.z}, 0.008f, c), {s.x / 2 - 0.0125f, 0, s.z / 2});
    a.Add(BevelBox({s.x, 0.025f, s.z}, 0.008f, c.Scaled(0.85f)), {0, -s.y / 2 + 0.0125f, s.z / 2});
    // The front is lowered by 0.11 of the height, so its bottom is at -0.39 - 0.11 = -0.5, level
    // with the pocket's, and its top at 0.28 stays below the sides' 0.5.
    a.Add(BevelBox({s.x, s.y * 0.78f, 0.02f}, 0.008f, c), {0, -s.y * 0.11f, s.z - 0.01f});
    // The pale plate leaves a margin of 1.5 cm round the picture. Its face is 2 mm before the
    // pocket's front, so a picture has to sit further out than that.
    a.Add(BevelBox({kBoardPocketPictureSide + 0.03f, kBoardPocketPictureSide + 0.03f, 0.008f}, 0.004f, pal::kWallLight),
          {kBoardPocketPictureAt.x, kBoardPocketPictureAt.y, s.z - 0.002f});
    return std::move(a).Take("board pocket");
}

// Half the width and height in metres, measured from the item's middle. MakeBoardItem builds from
// these numbers, so a change here reshapes the models too. Paper alone depends on the variant, and
// its parity test must match the one there.
Vec2 BoardItemHalfSize(WasteKind kind, int variant) {
    switch (kind) {
        case WasteKind::Paper:
            return variant % 2 ? Vec2(0.09f, 0.12f) : Vec2(0.13f, 0.1f);
        case WasteKind::Plastic:
            return {0.05f, 0.13f};
        case WasteKind::Glass:
            return {0.07f, 0.09f};
        case WasteKind::Metal:
            return {0.055f, 0.08f};
        case WasteKind::CD:
            return {0.09f, 0.09f};
        case WasteKind::Battery:
            return {0.04f, 0.1f};
        case WasteKind::Organic:
            return {0.08f, 0.08f};
    }
    return {0.1f, 0.1f};
}

// Items are centred in x and y and built out from the board towards +z.
Mesh MakeBoardItem(WasteKind kind, int variant) {
    Assembly a;
    const Vec2 half = BoardItemHalfSize(kind, variant);
    switch (kind) {
        case WasteKind::Paper:
            if (variant % 2) {
                // A cereal box, front on.
                a.Add(BevelBox({half.x * 2, half.y * 2, 0.05f}, 0.008f, pal::kSun), {0, 0, 0.025f});
                a.Add(BevelBox({half.x * 1.4f, half.y * 0.5f, 0.006f}, 0.002f, pal::kCoral),
                      {0, half.y * 0.4f, 0.052f});
                a.Add(FacetedSphere(0.03f, 1, pal::kWallLight), {0, -half.y * 0.35f, 0.05f}, Vec3(0), {1, 1, 0.3f});
            } else {
                // A folded newspaper with its headline and columns.
                a.Add(BevelBox({half.x * 2, half.y * 2, 0.02f}, 0.004f, pal::kWallLight), {0, 0, 0.01f});
                a.Add(BevelBox({half.x * 1.7f, 0.03f, 0.004f}, 0, pal::kInk), {0, half.y * 0.65f, 0.021f});
                // The lines of print step down by 3.5 cm: with half.y = 0.1 they lie at 0.03,
                // -0.005, -0.04 and -0.075, the last still on the sheet.
                for (int i = 0; i < 4; ++i)
                    a.Add(BevelBox({half.x * 0.7f, 0.008f, 0.003f}, 0, pal::kStone),
                          {-half.x * 0.45f, half.y * 0.3f - i * 0.035f, 0.021f});
                a.Add(BevelBox({half.x * 0.75f, half.y * 0.8f, 0.003f}, 0, pal::kWater),
                      {half.x * 0.45f, -half.y * 0.1f, 0.021f});
            }
            break;
        case WasteKind::Plastic: {
            const Color plastic = engine::Mix(pal::kWater, pal::kWallLight, 0.3f);
            // The ends follow half.y but the shoulders at 0.04 and 0.09 are fixed. At 0.13 the
            // neck ends at 0.115; below 0.105 the profile would fold back on itself.
            Mesh body = Lathe({{0, -half.y},
                               {0.045f, -half.y},
                               {0.05f, -half.y + 0.02f},
                               {0.05f, 0.04f},
                               {0.022f, 0.09f},
                               {0.02f, half.y - 0.015f},
                               {0, half.y - 0.015f}},
                              10, plastic);
            // Flattened in depth, the bottle stands out less from the board. The label needs the
            // same scale and offset, or it would cut through the body.
            a.Add(body, {0, 0, 0.05f}, Vec3(0), {1, 1, 0.55f});
            a.Add(Lathe({{0.052f, -0.05f}, {0.052f, 0.02f}}, 10, pal::kSun), {0, 0, 0.05f}, Vec3(0), {1, 1, 0.55f});
            a.Add(Lathe({{0.024f, half.y - 0.03f}, {0.024f, half.y}, {0, half.y}}, 8, pal::kTeal), {0, 0, 0.05f});
            break;
        }
        case WasteKind::Glass: {
            const Color glass = engine::Mix(pal::kLeafLight, pal::kWater, 0.5f);
            a.Add(Lathe({{0, -half.y},
                         {0.065f, -half.y},
                         {0.07f, -half.y + 0.01f},
                         {0.07f, 0.05f},
                         {0.055f, 0.065f},
                         {0, 0.065f}},
                        12, glass),
                  {0, 0, 0.06f}, Vec3(0), {1, 1, 0.6f});
            a.Add(Lathe({{0.072f, -0.05f}, {0.072f, 0.01f}}, 12, pal::kWallLight), {0, 0, 0.06f}, Vec3(0),
                  {1, 1, 0.6f});
            a.Add(Lathe({{0.058f, 0.06f}, {0.058f, half.y}, {0, half.y}}, 12, pal::kCoral), {0, 0, 0.06f}, Vec3(0),
                  {1, 1, 0.6f});
            break;
        }
        case WasteKind::Metal:
            // The can keeps its full round shape, and its centre is one radius, 0.055, from the
            // board, so its back just touches it.
            a.Add(Lathe({{0, -half.y},
                         {0.048f, -half.y},
                         {0.055f, -half.y + 0.015f},
                         {0.055f, half.y - 0.015f},
                         {0.045f, half.y},
                         {0, half.y}},
                        12, pal::kStone.Scaled(1.12f)),
                  {0, 0, 0.055f});
            a.Add(Lathe({{0.057f, -0.04f}, {0.057f, 0.04f}}, 12, pal::kCoral), {0, 0, 0.055f});
            break;
        case WasteKind::CD: {
            // A shiny disc with its hole, its rainbow face towards the child.
            a.Add(Lathe({{0.018f, 0}, {half.x, 0}, {half.x, 0.006f}, {0.018f, 0.006f}}, 20,
                        engine::Mix(pal::kLavender, pal::kWallLight, 0.45f)),
                  {0, 0, 0.005f}, {90, 0, 0}, Vec3(1));
            // This ring starts at z = 0.012, 1 mm before the disc's face at 0.011, so it shows as
            // a separate band.
            a.Add(Lathe({{0.03f, 0}, {0.07f, 0}, {0.07f, 0.002f}, {0.03f, 0.002f}}, 20,
                        engine::Mix(pal::kWater, pal::kWallLight, 0.3f)),
                  {0, 0, 0.012f}, {90, 0, 0});
            break;
        }
        case WasteKind::Battery:
            a.Add(
                Lathe({{0, -half.y}, {half.x, -half.y}, {half.x, half.y * 0.35f}, {0, half.y * 0.35f}}, 10, pal::kInk),
                {0, 0, 0.04f});
            // The yellow part starts where the dark one ends, at 0.35 * half.y, so the split moves
            // with the battery's height: 0.035 for half.y = 0.1.
            a.Add(Lathe({{half.x, half.y * 0.35f}, {half.x, half.y - 0.012f}, {0, half.y - 0.012f}}, 10, pal::kSun),
                  {0, 0, 0.04f});
            a.Add(Lathe({{0.014f, half.y - 0.014f}, {0.014f, half.y}, {0, half.y}}, 8, pal::kStone), {0, 0, 0.04f});
            break;
        case WasteKind::Organic:
            // MakeLitter builds this kind from its own shapes and does not call back here.
            a.Add(MakeLitter(kind, variant), {0, 0, 0.05f}, {-90, 0, 0});
            break;
    }
    // The drawing pin that holds it to the cork.
    a.Add(Lathe({{0.016f, 0}, {0.016f, 0.012f}, {0, 0.02f}}, 8, pal::kCoral), {0, half.y - 0.02f, 0.1f}, {90, 0, 0});
    // The item hangs on the board and not over a floor, hence no floor reach and full floor
    // brightness.
    return std::move(a).Finish("board item", {.floorReach = 0, .floorBrightness = 1, .cornerReach = 0});
}

}  // namespace filiz
