// The pictures that carry the edition's words besides the story pages: the intro's studio
// and title pages, the level's start sign and the chapter victory picture, with the words
// read from a small source (assets/branding/intro.<language>.txt).
#pragma once

#include <filesystem>
#include <string>

namespace pictures {

// The words painted into those pictures.
struct IntroWords {
    std::string team;         // the studio page's name, in gold
    std::string presents;     // the line under it, between two gold rules
    std::string subtitle;     // the title page's line under the game's name, on a glass panel
    std::string go;           // the start sign's call as a level begins
    std::string victory;      // the victory picture's title when a chapter is won
    std::string victoryLine;  // the line under it
};

// The words of an intro source: '#' comment lines and blank lines are skipped, every other
// line is "key=value" with the keys team, presents, subtitle, go, victory and victoryline,
// each exactly once with a text. Throws std::runtime_error naming the line for anything
// else, and naming a missing key.
IntroWords parseIntroWords(const std::string& source);

// Throws std::runtime_error naming the words that are wider than their place.
void checkIntroWordsFit(const IntroWords& words);

// data/branding/studio.jpg and title.jpg (the full-screen intro pages), data/texts/gameon.png
// (the start sign) and data/match3/victory.png with the words of `wordsFile`;
// contact/branding_source.txt: the source and the checksum of each picture.
void writeBranding(const std::filesystem::path& out, const std::filesystem::path& wordsFile);

}  // namespace pictures
