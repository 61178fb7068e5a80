// Compiles checked level sources into the game's binary level files.
#include "level_files.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "level_rules.h"

namespace levels {

namespace {

void appendInt32(tools::Bytes& bytes, std::int32_t value) {
    // Writes the value as four bytes, low byte first: 6 gives 06 00 00 00, and -1 gives FF FF FF
    // FF.
    const auto bits = std::uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(std::uint8_t(bits >> shift));
    }
}

std::string threeDigits(int number) {
    char digits[8];
    // Zero-pads to three digits, so 7 gives "007".
    std::snprintf(digits, sizeof digits, "%03d", number);
    return digits;
}

}  // namespace

tools::Bytes encodeLevel(const LevelSource& level) {
    tools::Bytes bytes;
    for (const auto& line : level.map) {
        for (char character : line) {
            // One int32 per map character, row by row, holding the cell code minus 1 (an empty
            // position gives -1, a plain cell 0). The dereference relies on parseLevelSource
            // having refused unknown characters.
            appendInt32(bytes, *cellCode(character) - 1);
        }
    }
    return bytes;
}

tools::Bytes encodeGoalTable(const std::vector<LevelSource>& levels) {
    tools::Bytes bytes;
    for (const LevelSource& level : levels) {
        for (int goal : level.goals) {
            // Each level's goals in colour order, with the levels in list order.
            appendInt32(bytes, goal);
        }
    }
    return bytes;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LevelError(path.filename().string() + ": cannot read " + path.string());
    }
    // Binary mode keeps CR characters; both parsers strip them.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// For example, 7 gives "level007.txt".
std::string sourceName(int number) { return "level" + threeDigits(number) + ".txt"; }

std::filesystem::path levelPath(int number) {
    // For example, 7 gives data/levels/lvla007.lvl; number 0 names the goal table.
    return std::filesystem::path("data/levels") / ("lvla" + threeDigits(number) + ".lvl");
}

std::vector<LevelSource> loadLevels(const std::filesystem::path& sourceFolder) {
    std::vector<LevelSource> levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        const std::string name = sourceName(number);
        // Each level is parsed and checked before the next is read, so the first faulty file
        // throws and stops loading.
        levels.push_back(parseLevelSource(readText(sourceFolder / name), name, number));
        checkLevel(levels.back());
    }
    return levels;
}

void writeLevels(const std::vector<LevelSource>& levels, const std::filesystem::path& out) {
    for (const LevelSource& level : levels) {
        tools::writeFile(out / levelPath(level.number), encodeLevel(level));
    }
    // The goal table is written after the levels, as level number 0.
    tools::writeFile(out / levelPath(0), encodeGoalTable(levels));
}

}  // namespace levels
