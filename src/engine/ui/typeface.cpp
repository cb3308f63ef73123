/*
 * Reads glyphs through FreeType and turns their outlines into distance fields in an atlas. Shape
 * flattens the curves to straight edges, measures the signed distance from each pixel to them, and
 * stores the result as alpha. Advance and Shape keep separate caches, filled on first use, that
 * also remember characters the face lacks. The functions at the end decode UTF-8 and list what the
 * typeface cannot show.
 */
#include "engine/ui/typeface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/ui/font.h"

namespace tide {
namespace {

// With a spread of 0.2 ems this gives a margin of 8 pixels around the ink.
constexpr float kPixelsPerEm = 40;
constexpr int kCurveSteps = 4;

/// A glyph's outline as straight edges, in font units.
class Contours {
public:
    explicit Contours(FT_Outline& outline) {
        const FT_Outline_Funcs steps{[](const FT_Vector* to, void* self) { return Self(self).MoveTo(Point(to)); },
                                     [](const FT_Vector* to, void* self) { return Self(self).LineTo(Point(to)); },
                                     [](const FT_Vector* control, const FT_Vector* to, void* self) {
                                         return Self(self).CurveTo(Point(control), Point(to));
                                     },
                                     // TrueType outlines have no cubic curves.
                                     [](const FT_Vector*, const FT_Vector*, const FT_Vector* to, void* self) {
                                         return Self(self).LineTo(Point(to));
                                     }};
        // FreeType hands `this` back to the callbacks, which append the edges. They return 0
        // because another value would stop the walk.
        FT_Outline_Decompose(&outline, &steps, this);
    }

    /// Positive inside.
    float SignedDistance(Vec2 point) const {
        // Holds the squared distance, so that one square root at the end is enough.
        float nearest = 1e12f;
        int winding = 0;
        for (const Edge& edge : edges_) {
            const Vec2 offset = point - edge.from;
            const Vec2 away = offset - edge.run * Clamp01(glm::dot(offset, edge.run) * edge.inverseSqrLength);
            nearest = std::min(nearest, glm::dot(away, away));
            // Counting one end of the edge and not the other makes a corner shared by two edges
            // count once. An edge that does not pass the point's height cannot change the winding.
            if ((point.y >= edge.from.y) == (point.y >= edge.endY)) continue;
            const bool isLeft = edge.run.x * offset.y > edge.run.y * offset.x;
            // Counts edges to the right of the point, up as +1 and down as -1. A hole runs against
            // its surrounding contour, so the two cancel to 0, which means outside.
            if (isLeft == (edge.run.y > 0)) winding += isLeft ? 1 : -1;
        }
        return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

private:
    struct Edge {
        Vec2 from, run;
        // `endY` is the very number from which the next edge starts. Adding `run.y` to `from.y`
        // could round differently and open a gap in the winding test.
        float endY, inverseSqrLength;
    };

    static Contours& Self(void* self) { return *static_cast<Contours*>(self); }
    static Vec2 Point(const FT_Vector* vector) { return Vec2(vector->x, vector->y); }

    int MoveTo(Vec2 to) {
        pen_ = to;
        return 0;
    }

    int LineTo(Vec2 to) {
        const Vec2 run = to - pen_;
        // An edge without length is dropped, as its inverse length would divide by zero.
        if (run != Vec2()) edges_.push_back({pen_, run, to.y, 1 / glm::dot(run, run)});
        return MoveTo(to);
    }

    int CurveTo(Vec2 control, Vec2 to) {
        // LineTo moves the pen, so the start is kept aside for the later steps.
        const Vec2 from = pen_;
        for (int step = 1; step < kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            LineTo(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
        }
        return LineTo(to);
    }

    std::vector<Edge> edges_;
    Vec2 pen_;
};

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    /// In font units; null for a character that the face lacks.
    FT_GlyphSlot Load(char32_t character) const {
        // Index 0 is FreeType's mark for a missing character. The slot belongs to the face and is
        // overwritten by the next load, so callers take what they need at once.
        const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
        return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
    }
};

Typeface::Typeface() : face_(std::make_unique<Face>()) {
    const std::filesystem::path file = Platform::AssetFolder() / "typeface.ttf";
    // After a failure `face` stays null and Load finds nothing, so texts measure as having no
    // width.
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
        Log::Error("Cannot read the typeface {}.", file.string());
    }
}

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(face_->library);
}

bool Typeface::Has(char32_t character) const {
    return face_->Load(character) != nullptr;
}

float Typeface::Advance(char32_t character) {
    // The 0 goes in before the lookup and stays for a missing character, which is therefore looked
    // up once.
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    if (const FT_GlyphSlot slot = isNew ? face_->Load(character) : nullptr) {
        entry->second = static_cast<float>(slot->metrics.horiAdvance) / face_->face->units_per_EM;
    }
    return entry->second;
}

const Typeface::Glyph& Typeface::Shape(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = entry->second;
    const FT_GlyphSlot slot = isNew ? face_->Load(character) : nullptr;
    // A space has an advance but no outline points, so its box stays empty and nothing is drawn
    // for it.
    if (!slot || slot->outline.n_points == 0) return glyph;

    const float em = face_->face->units_per_EM;
    FT_BBox ink;
    FT_Outline_Get_CBox(&slot->outline, &ink);
    // Snaps the widened bounds outwards to whole pixels: ink from 0.06 to 0.59 ems becomes -6 to
    // 32, a field 38 pixels wide.
    const Vec2 min = glm::floor((Vec2(ink.xMin, ink.yMin) / em - kSpread) * kPixelsPerEm);
    const Vec2 max = glm::ceil((Vec2(ink.xMax, ink.yMax) / em + kSpread) * kPixelsPerEm);

    const Contours contours(slot->outline);
    Bitmap field(static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y));
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const Vec2 point = (min + Vec2(x, field.height - 1 - y) + 0.5f) * (em / kPixelsPerEm);
            // The outline lies at alpha 0.5; a point 0.1 ems inside it gets 0.75, and one 0.2 ems
            // outside gets 0.
            field.At(x, y) = Pack(kWhite.WithAlpha(0.5f + contours.SignedDistance(point) / (em * 2 * kSpread)));
        }
    }
    glyph = {{min / kPixelsPerEm, max / kPixelsPerEm}, atlas_.Add(field)};
    return glyph;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kUnreadable = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. None means ASCII, and a single one marks
    // a continuation byte that has lost its start.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;

    // Keeps the payload bits of the first byte; six more follow from each continuation byte. E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnreadable;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string MissingGlyphs(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        const std::string_view before = text;
        // What this call takes off the front is the character's own bytes, copied below as they
        // stand. A character that occurs twice is listed twice.
        const char32_t character = TakeCharacter(text);
        if (character != '\n' && !Static<Typeface>().Has(character))
            missing += before.substr(0, before.size() - text.size());
    }
    return missing;
}

}  // namespace tide
