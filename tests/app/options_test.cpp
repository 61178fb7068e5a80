// The command line.
#include <gtest/gtest.h>

#include "app/options.h"

// "-x" is unknown and is skipped without disturbing the options after it. The list holds one
// "--version" and two "-v", yet versionRequests is 2, so not all three are counted. version ends
// up set.
TEST(Options, HarnessOptionsAndUnknownArguments) {
    GameOptions options = parseOptions({"--headless", "-x", "--version", "--frames", "90", "--seed", "7", "--script",
                                        "s.txt", "--no-pixels", "--stats", "--dump", "d.json", "-v", "-v"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.noPixels);
    EXPECT_TRUE(options.stats);
    EXPECT_EQ(options.frames, 90);
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_EQ(options.dumpFile, "d.json");
    EXPECT_EQ(options.versionRequests, 2);
    EXPECT_TRUE(options.version);
}

// A value must be a whole number. "ten" leaves frames at its default of 0, and "12x" is refused
// outright rather than read as 12, so seed stays empty. "--trace" is the last argument and has no
// value, so traceFile stays empty.
TEST(Options, BadNumbersAndMissingValuesAreIgnored) {
    GameOptions options = parseOptions({"--frames", "ten", "--seed", "12x", "--trace"});
    EXPECT_EQ(options.frames, 0);
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.traceFile, "");
}

TEST(Options, LevelAndAutoplay) {
    GameOptions options = parseOptions({"--level", "80", "--autoplay"});
    EXPECT_EQ(options.level, 80);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(parseOptions({"--level", "1"}).level, 1);
    EXPECT_FALSE(parseOptions({"--level", "1"}).autoplay);
    // The number is taken as given; the start refuses one outside 1..80 and plays the intro.
    EXPECT_EQ(parseOptions({"--level", "81"}).level, 81);
    EXPECT_EQ(parseOptions({"--level", "0"}).level, 0);
    // A trailing letter spoils the number here too, which leaves the default 0.
    EXPECT_EQ(parseOptions({"--level", "5x"}).level, 0);
    // A missing value also leaves 0, so 0 stands for "no level asked for".
    EXPECT_EQ(parseOptions({"--level"}).level, 0);
    // A switch takes no value: the next argument is read on its own.
    GameOptions switched = parseOptions({"--autoplay", "--level", "7"});
    EXPECT_TRUE(switched.autoplay);
    EXPECT_EQ(switched.level, 7);
}

// With no "--input", the mode is Mouse. An unknown name such as "joystick" falls back to Mouse
// instead of failing.
TEST(Options, InputKindAndLastLevel) {
    EXPECT_EQ(parseOptions({}).input, InputMode::Mouse);
    EXPECT_EQ(parseOptions({"--input", "keys"}).input, InputMode::Keys);
    EXPECT_EQ(parseOptions({"--input", "pad"}).input, InputMode::Pad);
    EXPECT_EQ(parseOptions({"--input", "joystick"}).input, InputMode::Mouse);
    EXPECT_EQ(parseOptions({"--until-level", "5"}).untilLevel, 5);
    // A non-numeric value leaves untilLevel at 0.
    EXPECT_EQ(parseOptions({"--until-level", "five"}).untilLevel, 0);
}

TEST(Options, RendererKinds) {
    EXPECT_EQ(parseOptions({}).renderer, RendererChoice::Automatic);
    // Only the exact lowercase names choose a renderer.
    EXPECT_EQ(parseOptions({"--renderer", "software"}).renderer, RendererChoice::Software);
    EXPECT_EQ(parseOptions({"--renderer", "accelerated"}).renderer, RendererChoice::Accelerated);
    // An unknown kind leaves the choice to the game; a missing one too.
    EXPECT_EQ(parseOptions({"--renderer", "Software"}).renderer, RendererChoice::Automatic);
    EXPECT_EQ(parseOptions({"--renderer"}).renderer, RendererChoice::Automatic);
}

// The check is a plain substring search, so "-v" is also met by "--version". The environment
// variable has to be named as well.
TEST(Options, HelpListsEveryOption) {
    std::string help = optionsHelp();
    for (const char* name :
         {"-v", "--headless", "--no-pixels", "--frames", "--seed", "--script", "--stats", "--trace", "--dump",
          "--level", "--autoplay", "--input", "--until-level", "--renderer", "--help", "--version", "PENDREL_DATA"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}
