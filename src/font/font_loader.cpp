// Reading font files into the three layer tables, and the per-character queries.
#include "font/bitmap_font.h"

namespace {

// A record for a code at or above this value makes growTablesFor widen all three tables, unless
// Face already holds more entries than this.
constexpr int SMALL_TABLE = 256;
// Load rejects any code outside 0..65535 as a corrupt font, so every index into a widened table is
// in range.
constexpr int LARGE_TABLE = 65536;
const String CORRUPT_FONT = u"Unable to load the bitmapfont due to corrupted or unsuported file format";

// Skips every byte up to and including the next line feed (a NUL byte also ends the line).
void skipRestOfLine(const Stream& stream) {
    // The end of the stream also stops the loop, so a final line without a line feed ends without
    // an error.
    while (eof(stream) == 0) {
        uint8_t byte = readByte(stream);
        if (byte == 10 || byte == 0) return;
    }
}

// Yields the draw offset and draw size as a rectangle, or nothing for a code that is out of range
// or has no entry. Charwidth is not part of the rectangle.
std::optional<TRectangle> infoOf(const CharTable& table, int code) {
    if (code < 0 || code >= int(table.size()) || !table[size_t(code)]) return std::nullopt;
    const TBitMapChar& entry = *table[size_t(code)];
    return TRectangle::Create(float(entry.DrawOffsetX), float(entry.DrawOffsetY), float(entry.DrawWidth),
                              float(entry.DrawHeight));
}

// Returns a null image when the code has no entry.
Image imageOf(const CharTable& table, int code) {
    if (code < 0 || code >= int(table.size()) || !table[size_t(code)]) return nullptr;
    return table[size_t(code)]->Image;
}

// Keeps only the X and Y of the rectangle. A code with no entry gives a default-constructed point.
TDrawingPoint offsetOf(const CharTable& table, int code) {
    std::optional<TRectangle> info = infoOf(table, code);
    return info ? TDrawingPoint::Create(info->X, info->Y) : TDrawingPoint{};
}

}  // namespace

// The five ints are read in a fixed order, so a record must store them as offset X, offset Y, draw
// width, draw height and advance width.
int TBitMapChar::LoadDrawRenderingData(const Stream& stream) {
    DrawOffsetX = readInt(stream);
    DrawOffsetY = readInt(stream);
    DrawWidth = readInt(stream);
    DrawHeight = readInt(stream);
    Charwidth = readInt(stream);
    return 0;
}

String TDrawTextException::ToString() const {
    return PrivateData.Description.empty() ? u"The requested action could not be completed." : PrivateData.Description;
}

// An empty function clears progressSet, so reportProgress returns at once. A previously stored
// function is kept but not called.
void TBitmapFont::SetProgressFunction(std::function<void(float)> progress) {
    PrivateData.progressSet = bool(progress);
    if (progress) PrivateData.Progress = std::move(progress);
}

// If the file cannot be opened, this returns without throwing and FontLoaded is not set here;
// loadBitmapFont then returns null.
void TBitmapFont::Load(const String& file, int flags) {
    Stream stream = openStream(file, true, false);
    if (stream) Load(stream, flags);
}

// The stream is a sequence of records, read until its end. Each record holds an int code, a line
// naming the layer, and that layer's data.
void TBitmapFont::Load(const Stream& stream, int flags) {
    int lastReported = 0;
    try {
        while (eof(stream) == 0) {
            int code = readInt(stream);
            // The code is checked before readRecordOf indexes any table.
            if (code < 0 || code >= LARGE_TABLE) throw TBitmapFontLoadException(CORRUPT_FONT, this);
            readRecordOf(code, stream, flags);
            reportProgress(code, lastReported);
        }
    } catch (const StreamError&) {
        // The file ends inside a record.
        closeStream(stream);
        // A read past the end of the stream becomes the same corrupt-font exception, raised after
        // the stream is closed.
        throw TBitmapFontLoadException(CORRUPT_FONT, this);
    } catch (const TBitmapFontLoadException&) {
        // Closes the stream before rethrowing, so no failure path leaves it open.
        closeStream(stream);
        throw;
    }
    closeStream(stream);
    // Set only after every record has been read without an exception.
    PrivateData.FontLoaded = 1;
}

void TBitmapFont::growTablesFor(int code) {
    // The tables widen at most once. For example, the first record for code 300 resizes all three
    // to 65536 entries while Face still has 256 or fewer; later codes return here.
    if (code < SMALL_TABLE || PrivateData.Face.size() > size_t(SMALL_TABLE)) return;
    for (CharTable* table : {&PrivateData.Shadow, &PrivateData.Border, &PrivateData.Face}) table->resize(LARGE_TABLE);
}

void TBitmapFont::readRecordOf(int code, const Stream& stream, int flags) {
    growTablesFor(code);
    for (CharTable* table : {&PrivateData.Shadow, &PrivateData.Border, &PrivateData.Face}) {
        // All three layers get an entry for the code whichever layer this record names. A
        // face-only character therefore still has empty border and shadow entries.
        if (!(*table)[size_t(code)]) (*table)[size_t(code)].emplace();
    }
    String layer = readLine(stream);
    // The layer line must be exactly SHADOW, BORDER or FACE; any other name ends the load as
    // corrupt.
    if (layer == u"SHADOW" || layer == u"BORDER") {
        readOffsetLayer(*(layer == u"SHADOW" ? PrivateData.Shadow : PrivateData.Border)[size_t(code)], stream, flags,
                        layer == u"SHADOW");
    } else if (layer == u"FACE") {
        readFaceLayer(*PrivateData.Face[size_t(code)], stream, flags);
    } else {
        throw TBitmapFontLoadException(CORRUPT_FONT, this);
    }
}

// Border and shadow pictures are drawn displaced by their offsets.
void TBitmapFont::readOffsetLayer(TBitMapChar& entry, const Stream& stream, int flags, bool reportBadPicture) {
    // Layout of a shadow or border record: an ignored int, the picture, the rest of that line,
    // another ignored int, five metric ints, then the rest of that line.
    readInt(stream);
    entry.Image = loadImage(stream, flags);
    if (entry.Image) setImageHandle(entry.Image, 0, 0);
    skipRestOfLine(stream);
    // reportBadPicture is true only for SHADOW, so a border picture that fails to load prints
    // nothing.
    if (!entry.Image && reportBadPicture) printLine(u"ERROR LOADING PNG");
    readInt(stream);
    entry.LoadDrawRenderingData(stream);
    // Now that the offsets are read, the handle moves to minus the offsets. With an offset of
    // (2,3), the handle is (-2,-3) and the picture's top-left lands at the pen plus (2,3).
    if (entry.Image) setImageHandle(entry.Image, -float(entry.DrawOffsetX), -float(entry.DrawOffsetY));
    skipRestOfLine(stream);
}

// A face picture takes its handle from the offsets its entry had before this record, so a
// character met for the first time is drawn with its top-left corner at the pen.
void TBitmapFont::readFaceLayer(TBitMapChar& entry, const Stream& stream, int flags) {
    readInt(stream);
    // With UseMask 1, the picture is read as pixels with the mask colour masked out. Otherwise the
    // caller's flags go to loadImage.
    entry.Image = UseMask == 1 ? maskedFacePicture(stream) : loadImage(stream, flags);
    if (entry.Image) {
        setImageHandle(entry.Image, 0, 0);
        setImageHandle(entry.Image, -float(entry.DrawOffsetX), -float(entry.DrawOffsetY));
    }
    skipRestOfLine(stream);
    readInt(stream);
    entry.LoadDrawRenderingData(stream);
    skipRestOfLine(stream);
}

// Returns null when the pixels cannot be read. Otherwise pixels of the colour
// MaskColorRed/Green/Blue are masked, and the image is built with flag 1.
Image TBitmapFont::maskedFacePicture(const Stream& stream) const {
    PixmapPtr pixels = loadPixmap(stream);
    if (!pixels) return nullptr;
    PixmapPtr masked = maskPixmap(*pixels, MaskColorRed, MaskColorGreen, MaskColorBlue);
    return loadImage(*masked, 1);
}

void TBitmapFont::reportProgress(int code, int& lastReported) {
    if (!PrivateData.progressSet) return;
    // Progress is measured by code, not by bytes read. With a 256-entry face table, code 128
    // reports 50, and out-of-order codes make it move backwards.
    float percent = 100.0f * float(code) / float(PrivateData.Face.size());
    // The callback fires only when the whole-number percent differs from the last value reported,
    // so consecutive codes with the same percent report once.
    if (floatToInt(percent) == lastReported) return;
    lastReported = floatToInt(percent);
    PrivateData.Progress(percent);
}

const TBitMapChar* TBitmapFont::faceEntry(int code) const {
    const CharTable& face = PrivateData.Face;
    if (code < 0 || code >= int(face.size()) || !face[size_t(code)]) return nullptr;
    return &*face[size_t(code)];
}

// The code is masked to its low byte, so 0x141 looks up 0x41. Entries at 256 and above, loaded
// into widened tables, are never reached through these getters.
Image TBitmapFont::GetFaceImage(int code) const { return imageOf(PrivateData.Face, code & 0xFF); }
Image TBitmapFont::GetBorderImage(int code) const { return imageOf(PrivateData.Border, code & 0xFF); }
Image TBitmapFont::GetShadowImage(int code) const { return imageOf(PrivateData.Shadow, code & 0xFF); }
std::optional<TRectangle> TBitmapFont::GetFaceInfo(int code) const { return infoOf(PrivateData.Face, code & 0xFF); }
std::optional<TRectangle> TBitmapFont::GetBorderInfo(int code) const { return infoOf(PrivateData.Border, code & 0xFF); }
std::optional<TRectangle> TBitmapFont::GetShadowInfo(int code) const { return infoOf(PrivateData.Shadow, code & 0xFF); }

// Returns the face entry's advance width, or 0 for a code without a face entry.
int TBitmapFont::GetCharOffset(int code) const {
    const TBitMapChar* entry = faceEntry(code & 0xFF);
    return entry ? entry->Charwidth : 0;
}

TDrawingPoint TBitmapFont::GetCharBorderOffset(int code) const { return offsetOf(PrivateData.Border, code & 0xFF); }
TDrawingPoint TBitmapFont::GetCharShadowOffset(int code) const { return offsetOf(PrivateData.Shadow, code & 0xFF); }

// A file that cannot be opened gives null. A corrupt one throws out of Load instead of returning.
std::unique_ptr<TBitmapFont> loadBitmapFont(const String& file, std::function<void(float)> progress) {
    auto font = std::make_unique<TBitmapFont>();
    font->SetProgressFunction(std::move(progress));
    // The flag value 2 is passed on to the image loading of each picture.
    font->Load(file, 2);
    if (font->FontLoaded() != 1) return nullptr;
    return font;
}
