// The pictures with the edition's words: the intro's studio page with the lantern emblem
// and title page with the game's name over the night valley (1024x768 JPEGs), the level's
// start sign and the chapter victory picture.
#include "branding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "common/source_lines.h"
#include "common/source_log.h"
#include "emblem.h"
#include "gems.h"
#include "scenery.h"

namespace pictures {

namespace {

constexpr int pageWidth = 1024;
constexpr int pageHeight = 768;
constexpr int jpegQuality = 90;
constexpr double lineRoom = 880;  // the widest line a page holds, clear of its dark edges

const Font teamFont{"DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 64};
const Font presentsFont{"DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 30};
const Font subtitleFont{"DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 32};
// The gold rules beside "presents": their gap to its ink, length, and the diamond at the inner end.
constexpr double flourishGap = 25, flourishLength = 105, flourishTip = 11;
constexpr double subtitlePanelWidth = 560, subtitlePadding = 48;
const Font signFont{"DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 64};
const Font victoryFont{"DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 54};
const Font victoryLineFont{"DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 22};
// The room for the titles on the sign and the victory panel: they shrink to fit it, down to
// half their size; the victory line must fit as it is.
constexpr double signRoom = 400, victoryRoom = 520 - 2 * 28, victoryLineRoom = 520 - 2 * 16;

[[noreturn]] void refuseLine(int line, const std::string& what) {
    throw std::runtime_error("intro words line " + std::to_string(line) + ": " + what);
}

// Measures on a scratch surface: text metrics do not depend on the surface's size.
double measure(const Font& font, const std::string& text) {
    const Canvas scratch(1, 1);
    return inkWidth(scratch.cr(), font, text);
}

// The largest size from the font's own down to half of it at which `text` keeps within `room`.
Font fitted(Font font, const std::string& text, double room) {
    const double smallest = font.size / 2;
    while (font.size > smallest && measure(font, text) > room) font.size -= 1;
    return font;
}

// The glass panel under the subtitle: its usual width, wider for a longer subtitle.
double subtitlePanel(const std::string& subtitle) {
    return std::max(subtitlePanelWidth, measure(subtitleFont, subtitle) + 2 * subtitlePadding);
}

}  // namespace

IntroWords parseIntroWords(const std::string& source) {
    using tools::trimmed;
    std::map<std::string, std::string> values{{"team", ""}, {"presents", ""}, {"subtitle", ""},
                                              {"go", ""},   {"victory", ""},  {"victoryline", ""}};
    for (const auto& [number, line] : tools::contentLines(source)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) refuseLine(number, "expected \"key=text\"");
        const std::string key = trimmed(line.substr(0, equals)), text = trimmed(line.substr(equals + 1));
        const auto slot = values.find(key);
        if (slot == values.end()) refuseLine(number, "unknown key \"" + key + "\"");
        if (!slot->second.empty()) refuseLine(number, "\"" + key + "\" given twice");
        if (text.empty()) refuseLine(number, "\"" + key + "\" without a text");
        slot->second = text;
    }
    for (const auto& [key, text] : values)
        if (text.empty()) throw std::runtime_error("intro words: no \"" + key + "\" line");
    return {values["team"], values["presents"], values["subtitle"],
            values["go"],   values["victory"],  values["victoryline"]};
}

void checkIntroWordsFit(const IntroWords& words) {
    const auto refuse = [](const std::string& key, const std::string& text) {
        throw std::runtime_error("intro words: the " + key + " \"" + text + "\" is wider than its page holds");
    };
    if (measure(teamFont, words.team) > lineRoom) refuse("team", words.team);
    if (measure(presentsFont, words.presents) + 2 * (flourishGap + flourishLength + flourishTip) > lineRoom)
        refuse("presents", words.presents);
    if (subtitlePanel(words.subtitle) > lineRoom) refuse("subtitle", words.subtitle);
    if (measure(fitted(signFont, words.go, signRoom), words.go) > signRoom) refuse("go", words.go);
    if (measure(fitted(victoryFont, words.victory, victoryRoom), words.victory) > victoryRoom)
        refuse("victory", words.victory);
    if (measure(victoryLineFont, words.victoryLine) > victoryLineRoom) refuse("victoryline", words.victoryLine);
}

namespace {

// A short gold rule with a small diamond at its inner end, beside a line of text.
void paintFlourish(cairo_t* cr, double from, double to, double y) {
    const double dir = to > from ? 1.0 : -1.0;
    Pattern fade(cairo_pattern_create_linear(from, y, to, y));
    addStop(fade.get(), 0.0, palette::goldMid, 0.0);
    addStop(fade.get(), 1.0, palette::goldMid, 0.9);
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, from, y);
    cairo_line_to(cr, to, y);
    cairo_stroke(cr);
    const double d = to + dir * 6;
    polygon(cr, {{d - 5, y}, {d, y - 4}, {d + 5, y}, {d, y + 4}});
    setColour(cr, palette::goldLight);
    cairo_fill(cr);
}

void paintStudioPage(Canvas& canvas, const IntroWords& words) {
    cairo_t* cr = canvas.cr();
    paintSky(cr, pageWidth, pageHeight);
    paintStars(cr, pageWidth, pageHeight, 110, 7);
    paintVignette(cr, pageWidth, pageHeight, 0.75);
    paintLantern(cr, {512, 290}, 250);

    paintGoldTitle(canvas, teamFont, words.team, {512, 530}, 5);
    paintText(canvas, presentsFont, words.presents, {512, 590}, palette::cream);
    const double inner = measure(presentsFont, words.presents) / 2 + flourishGap;
    paintFlourish(cr, 512 - inner - flourishLength, 512 - inner, 580);
    paintFlourish(cr, 512 + inner + flourishLength, 512 + inner, 580);
}

void paintGemRow(cairo_t* cr) {
    static constexpr Gem order[] = {Gem::Emerald, Gem::Sapphire, Gem::Ruby, Gem::Topaz, Gem::Amethyst};
    for (int k = -2; k <= 2; ++k) {
        const Point at{512.0 + k * 128, 604.0 - k * k * 10};
        paintGlow(cr, at, 95, palette::glow, 0.3);
        paintGem(cr, order[k + 2], at, k == 0 ? 52 : 45);
    }
}

void paintTitlePage(Canvas& canvas, const IntroWords& words) {
    cairo_t* cr = canvas.cr();
    paintSky(cr, pageWidth, pageHeight);
    paintStars(cr, pageWidth, pageHeight, 170, 11);
    paintFallingStar(cr, {742, 168}, 190);
    paintGlow(cr, {512, 300}, 460, palette::glow, 0.45);
    paintHills(cr, pageWidth, pageHeight, 520);
    paintVignette(cr, pageWidth, pageHeight, 0.6);

    const Font title{"DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 160};
    paintGoldTitle(canvas, title, "Pendrel", {512, 330}, 10);
    for (const Point& glint : {Point{196, 222}, Point{604, 196}, Point{842, 292}}) {
        paintSparkle(cr, glint, 15);
    }
    const double panel = subtitlePanel(words.subtitle);
    paintGlassPanel(cr, 512 - panel / 2, 378, panel, 64, 32);
    paintText(canvas, subtitleFont, words.subtitle, {512, 421}, palette::goldLight);
    paintGemRow(cr);
}

// Start sign, drawn centred at (512, 384): the words on its upper part, and a lower band
// 45 px below its middle on which the game writes the level's name.
tools::RgbaImage startSign(const std::string& go) {
    Canvas canvas(460, 190);
    cairo_t* cr = canvas.cr();
    paintGlassPanel(cr, 14, 14, 432, 162, 30);
    roundedRect(cr, 60, 122, 340, 36, 12);
    setColour(cr, palette::panel, 0.7);
    cairo_fill(cr);
    paintGoldTitle(canvas, fitted(signFont, go, signRoom), go, {230, 94}, 4);
    return canvas.pixels();
}

void paintRays(cairo_t* cr, double cx, double cy, double length, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count, half = M_PI / count * 0.45;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a - half), cy + length * std::sin(a - half));
        cairo_line_to(cr, cx + length * std::cos(a + half), cy + length * std::sin(a + half));
        cairo_close_path(cr);
    }
    Pattern fade(cairo_pattern_create_radial(cx, cy, 0, cx, cy, length));
    addStop(fade.get(), 0.0, palette::glowCore, 0.55);
    addStop(fade.get(), 1.0, palette::glow, 0.0);
    cairo_set_source(cr, fade.get());
    cairo_fill(cr);
}

// Chapter victory picture, drawn centred on the screen by the win screen. The title keeps a
// margin of 28 px inside its panel.
tools::RgbaImage victoryPicture(const IntroWords& words) {
    Canvas canvas(640, 400);
    cairo_t* cr = canvas.cr();
    paintRays(cr, 320, 150, 300, 24);
    paintGlow(cr, {320, 150}, 150, palette::glow, 0.6);
    paintHeartGem(cr, {320, 150}, 70);
    paintSparkle(cr, {262, 98}, 16);
    paintSparkle(cr, {384, 194}, 11);
    paintGlassPanel(cr, 60, 246, 520, 130, 26);
    paintGoldTitle(canvas, fitted(victoryFont, words.victory, victoryRoom), words.victory, {320, 316}, 3);
    paintText(canvas, victoryLineFont, words.victoryLine, {320, 354}, palette::cream);
    return canvas.pixels();
}

}  // namespace

void writeBranding(const std::filesystem::path& out, const std::filesystem::path& wordsFile) {
    const tools::Bytes source = tools::readFile(wordsFile);
    const IntroWords words = parseIntroWords(std::string(source.begin(), source.end()));
    checkIntroWordsFit(words);
    tools::SourceLog log(wordsFile);
    Canvas studio(pageWidth, pageHeight);
    paintStudioPage(studio, words);
    tools::writeJpeg(out / "data/branding/studio.jpg", studio.pixels(), jpegQuality);
    log.addPicture(out / "data/branding/studio.jpg", words.team + " / " + words.presents);
    Canvas title(pageWidth, pageHeight);
    paintTitlePage(title, words);
    tools::writeJpeg(out / "data/branding/title.jpg", title.pixels(), jpegQuality);
    log.addPicture(out / "data/branding/title.jpg", words.subtitle);
    tools::writePng(out / "data/texts/gameon.png", startSign(words.go));
    log.addPicture(out / "data/texts/gameon.png", words.go);
    tools::writePng(out / "data/match3/victory.png", victoryPicture(words));
    log.addPicture(out / "data/match3/victory.png", words.victory + " / " + words.victoryLine);
    log.write(out / "contact/branding_source.txt");
}

}  // namespace pictures
