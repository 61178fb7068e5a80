// FreeType rendering of single glyphs with light hinting; the stroked shape comes
// from FreeType's stroker (outer border only, so it covers the letter as well).
#include "glyphs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace fonts {

// Owns the FreeType handles; every member starts null and the destructor frees only the ones that
// were made. The stroker and face go before the library they were created from. If the Rasterizer
// constructor throws partway, m_ft is destroyed and this cleanup still runs.
struct Rasterizer::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Library() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// NO_BITMAP skips embedded bitmap strikes, so each glyph loads from its outline, which
// FT_Get_Glyph and the stroker work on.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

void check(FT_Error error, const std::string& what) {
    if (error) throw std::runtime_error("FreeType: " + what + " failed (error " + std::to_string(error) + ")");
}

// Turns a glyph (consumed) into a coverage map placed against the line top.
Coverage toCoverage(FT_Glyph glyph, int ascent) {
    // With destroy set to 1, the outline glyph is replaced by a bitmap glyph and freed, so the
    // FT_Done_Glyph below releases the bitmap.
    check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1), "rendering a glyph");
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    Coverage coverage;
    coverage.width = int(bitmap.width);
    coverage.height = int(bitmap.rows);
    coverage.left = bitmapGlyph->left;
    // Converts the baseline-up top into rows down from the line top: ascent 12 and bitmap top 10
    // give top 2.
    coverage.top = ascent - bitmapGlyph->top;
    coverage.alpha.resize(std::size_t(coverage.width) * std::size_t(coverage.height));
    for (int y = 0; y < coverage.height; ++y) {
        // Rows are read by pitch, which can exceed width because of padding, and only width bytes
        // are copied.
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        std::copy(row, row + coverage.width, coverage.alpha.begin() + std::ptrdiff_t(y) * coverage.width);
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace

Rasterizer::Rasterizer(const std::filesystem::path& ttf, int pixelSize, double strokeRadius)
    : m_ft(std::make_unique<Library>()) {
    check(FT_Init_FreeType(&m_ft->library), "initialisation");
    check(FT_New_Face(m_ft->library, ttf.c_str(), 0, &m_ft->face), "opening " + ttf.string());
    check(FT_Set_Pixel_Sizes(m_ft->face, 0, FT_UInt(pixelSize)), "setting the size");
    // Metrics are 26.6 fixed point and are rounded up; the descender is negative, hence the minus.
    // For example, 780/64 = 12.19 gives 13.
    m_ascent = int(std::ceil(double(m_ft->face->size->metrics.ascender) / 64.0));
    m_descent = int(std::ceil(double(-m_ft->face->size->metrics.descender) / 64.0));
    // The stroker exists only for a positive radius, and render tests it. The radius is also 26.6:
    // 1.5 becomes 96.
    if (strokeRadius > 0) {
        check(FT_Stroker_New(m_ft->library, &m_ft->stroker), "creating the stroker");
        FT_Stroker_Set(m_ft->stroker, FT_Fixed(std::lround(strokeRadius * 64)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
}

Rasterizer::~Rasterizer() = default;

bool Rasterizer::hasGlyph(std::uint32_t code) const { return FT_Get_Char_Index(m_ft->face, code) != 0; }

Glyph Rasterizer::render(std::uint32_t code) const {
    check(FT_Load_Char(m_ft->face, code, LOAD_FLAGS), "loading character " + std::to_string(code));
    Glyph result;
    result.advance = int(std::lround(double(m_ft->face->glyph->advance.x) / 64.0));
    FT_Glyph outline = nullptr;
    check(FT_Get_Glyph(m_ft->face->glyph, &outline), "copying a glyph");
    if (m_ft->stroker) {
        FT_Glyph widened = nullptr;
        // StrokeBorder replaces the glyph it is given, so it works on a copy and keeps the outline
        // for the face.
        check(FT_Glyph_Copy(outline, &widened), "copying a glyph");
        check(FT_Glyph_StrokeBorder(&widened, m_ft->stroker, 0, 1), "stroking a glyph");
        result.stroked = toCoverage(widened, m_ascent);
    }
    result.face = toCoverage(outline, m_ascent);
    return result;
}

}  // namespace fonts
