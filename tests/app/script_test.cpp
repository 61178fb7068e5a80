// Reading test scripts: commands, expansions and malformed lines.
#include <gtest/gtest.h>

#include "app/script.h"
#include "platform/platform.h"

namespace {

// On a parse failure this records a test failure with the parser's message and returns a default
// player, so the test goes on instead of throwing.
ScriptPlayer parsed(const std::string& text) {
    std::string error;
    auto player = ScriptPlayer::parse(text, "t.txt", error);
    EXPECT_TRUE(player.has_value()) << error;
    return player.value_or(ScriptPlayer());
}

// Expects the parse to fail and hands back the message so that it can be compared in full.
std::string errorOf(const std::string& text) {
    std::string error;
    EXPECT_FALSE(ScriptPlayer::parse(text, "t.txt", error).has_value()) << text;
    return error;
}

// One click line becomes three events: a Move and a Press in its own frame, then a Release in the
// next frame.
TEST(Script, ClickPressesNowAndReleasesNextFrame) {
    ScriptPlayer player = parsed("5 click 100 200\n");
    auto now = player.eventsAt(5);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].kind, ScriptEvent::Move);
    EXPECT_EQ(now[0].a, 100);
    EXPECT_EQ(now[0].b, 200);
    EXPECT_EQ(now[1].kind, ScriptEvent::Press);
    auto next = player.eventsAt(6);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].kind, ScriptEvent::Release);
}

// "f3" maps to KEY_F1 + 2, so function keys are numbered up from f1. At frame 2 the KeyUp from
// frame 1's tap comes first, ahead of frame 2's own lines. After it come button 2 for right and
// button 3 for middle.
TEST(Script, TapKeysAndButtons) {
    ScriptPlayer player = parsed("1 tap f3\n2 press right\n2 release middle\n3 keydown z\n");
    EXPECT_EQ(player.eventsAt(1)[0].a, KEY_F1 + 2);
    EXPECT_EQ(player.eventsAt(2)[0].kind, ScriptEvent::KeyUp);
    EXPECT_EQ(player.eventsAt(2)[1].a, 2);
    EXPECT_EQ(player.eventsAt(2)[2].a, 3);
    EXPECT_EQ(player.eventsAt(3)[0].a, KEY_Z);
}

// A pad press lasts one frame like a tap; a stick keeps its position until moved again.
TEST(Script, PadButtonsAxesAndNavigationKeys) {
    // The PadUp for frame 1's "pad a" lands at frame 2 ahead of frame 2's own lines, which is why
    // frame 2 holds four events. "lt" names the left trigger and "righty" the right stick's Y
    // axis. "f12" maps to KEY_F1 + 11.
    ScriptPlayer player =
        parsed("1 pad a\n2 paddown lt\n2 padup start\n2 padaxis righty -0.25\n3 tap up\n3 keydown f12\n");
    auto first = player.eventsAt(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, ScriptEvent::PadDown);
    EXPECT_EQ(first[0].a, PAD_A);
    auto second = player.eventsAt(2);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0].kind, ScriptEvent::PadUp);
    EXPECT_EQ(second[0].a, PAD_A);
    EXPECT_EQ(second[1].a, PAD_LEFT_TRIGGER);
    EXPECT_EQ(second[2].kind, ScriptEvent::PadUp);
    EXPECT_EQ(second[2].a, PAD_START);
    EXPECT_EQ(second[3].a, PAD_RIGHT_Y);
    EXPECT_EQ(second[3].value, -0.25f);
    EXPECT_EQ(player.eventsAt(3)[0].a, KEY_UP);
    EXPECT_EQ(player.eventsAt(3)[1].a, KEY_F1 + 11);
}

TEST(Script, CommentsBlankLinesShotsAndQuit) {
    // Lines starting with "#", empty lines and lines of only spaces are skipped. A shot keeps the
    // rest of the line, inner space included. A CRLF ending is stripped, and two shots in one
    // frame keep their order.
    ScriptPlayer player = parsed("# intro\n\n  \n10 shot out/a b.png\n10 shot c.png\r\n12 quit\n");
    EXPECT_EQ(player.shotsAt(10), (std::vector<std::string>{"out/a b.png", "c.png"}));
    EXPECT_FALSE(player.quitsAt(11));
    EXPECT_TRUE(player.quitsAt(12));
}

TEST(Script, TypeKeepsTheRestOfTheLine) {
    // The text after "type" keeps its inner double space untouched.
    ScriptPlayer player = parsed("4 type Hello  World\n");
    EXPECT_EQ(player.eventsAt(4)[0].text, "Hello  World");
}

TEST(Script, WindowEvents) {
    // "focus lost" maps to EVENT_SUSPEND and "focus gained" to EVENT_RESUME. "close" has a kind of
    // its own.
    ScriptPlayer player = parsed("1 focus lost\n2 focus gained\n3 close\n");
    EXPECT_EQ(player.eventsAt(1)[0].a, EVENT_SUSPEND);
    EXPECT_EQ(player.eventsAt(2)[0].a, EVENT_RESUME);
    EXPECT_EQ(player.eventsAt(3)[0].kind, ScriptEvent::Close);
}

// Every malformed line stops the parse with the file, the line and what is wrong with it.
TEST(Script, MalformedLinesNameFileLineAndTheFault) {
    // "1e-1" is refused although 0.1 lies in range, so only plain decimals are read. "nan" is
    // refused as well. An empty name is reported as ''.
    const std::pair<const char*, const char*> cases[] = {
        {"1 move 3 4\nx click 1 2\n", "t.txt:2: a line starts with a frame number (1 to 2147483646)"},
        {"0 quit\n", "t.txt:1: a line starts with a frame number (1 to 2147483646)"},
        {"3\n", "t.txt:1: a command follows the frame number"},
        {"3 jump\n", "t.txt:1: unknown command 'jump'"},
        {"3 move 1\n", "t.txt:1: move needs X Y"},
        {"3 move 1 2 3\n", "t.txt:1: move needs X Y"},
        {"3 click 1 y\n", "t.txt:1: click needs X Y"},
        {"3 tap f13\n", "t.txt:1: unknown key 'f13'"},
        {"3 pad z\n", "t.txt:1: unknown pad button 'z'"},
        {"3 padup\n", "t.txt:1: unknown pad button ''"},
        {"3 padaxis stick 0\n", "t.txt:1: unknown pad axis 'stick'"},
        {"3 padaxis leftx 1.5\n", "t.txt:1: padaxis needs AXIS and a VALUE from -1 to 1"},
        {"3 padaxis lefty 1e-1\n", "t.txt:1: padaxis needs AXIS and a VALUE from -1 to 1"},
        {"3 padaxis lefty nan\n", "t.txt:1: padaxis needs AXIS and a VALUE from -1 to 1"},
        {"3 padaxis lefty 0.5 1\n", "t.txt:1: padaxis needs AXIS and a VALUE from -1 to 1"},
        {"3 keyup\n", "t.txt:1: unknown key ''"},
        {"3 press thumb\n", "t.txt:1: unknown button 'thumb'"},
        {"3 release left left\n", "t.txt:1: unknown button 'left'"},
        {"3 focus away\n", "t.txt:1: focus needs lost or gained"},
        {"3 shot\n", "t.txt:1: shot needs a file name"},
        {"3 quit now\n", "t.txt:1: quit takes no arguments"},
        {"3 close 1\n", "t.txt:1: close takes no arguments"},
    };
    // Each message must match in full, the file name and line number included.
    for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

// Frames run from 1 to one below the largest number, since a click or tap also uses the next one.
TEST(Script, FrameNumbersAreCheckedOnBothEnds) {
    // 1 is the lowest frame that is accepted.
    EXPECT_EQ(parsed("1 quit\n").quitsAt(1), true);
    // 2147483646 is the largest int minus one, so the tap's release can still land on 2147483647.
    ScriptPlayer last = parsed("2147483646 tap a\n");
    ASSERT_EQ(last.eventsAt(2147483647).size(), 1u);
    EXPECT_EQ(last.eventsAt(2147483647)[0].kind, ScriptEvent::KeyUp);
    // 2147483647 is refused even for a click. 2147483648 overflows an int. Signs of either kind
    // and trailing letters are refused as well.
    for (const char* line : {"2147483647 click 1 2\n", "2147483648 quit\n", "-1 quit\n", "+3 quit\n", "3x quit\n"})
        EXPECT_EQ(errorOf(line), "t.txt:1: a line starts with a frame number (1 to 2147483646)") << line;
}

TEST(Script, KeyNames) {
    // The codes follow ASCII for the named keys, capital letters and digits: enter 13, "a" 65, "9"
    // 57. f10 is 121, since f1 is 112.
    EXPECT_EQ(scriptKeyCode("enter"), 13);
    EXPECT_EQ(scriptKeyCode("escape"), 27);
    EXPECT_EQ(scriptKeyCode("backspace"), 8);
    EXPECT_EQ(scriptKeyCode("f10"), 121);
    EXPECT_EQ(scriptKeyCode("a"), 65);
    EXPECT_EQ(scriptKeyCode("9"), 57);
    // Names are case-sensitive, and 0 means an unknown key, as for "f0" and the empty name.
    EXPECT_EQ(scriptKeyCode("F1"), 0);
    EXPECT_EQ(scriptKeyCode("f0"), 0);
    EXPECT_EQ(scriptKeyCode(""), 0);
}

TEST(Script, MissingFileIsAnError) {
    std::string error;
    // The error message has to name the path that could not be read.
    EXPECT_FALSE(ScriptPlayer::load("/nonexistent/script.txt", error).has_value());
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace

TEST(ScriptFeed, TypedTextAndTheEditingKeysReachTheCharacterQueueInOrder) {
    // Empties the character queue so that characters left by earlier tests do not show up in the
    // result.
    flushKeys();
    ScriptPlayer player = parsed("3 type Ab\n3 tap backspace\n3 tap enter\n4 tap z\n");
    player.feed(3);
    player.feed(4);
    std::vector<int> typed;
    // getChar returns 0 once the queue is empty.
    for (int c = getChar(); c != 0; c = getChar()) typed.push_back(c);
    EXPECT_EQ(typed, (std::vector<int>{'A', 'b', 8, 13})) << "a letter key types nothing by itself";
    // Frame 4's tap has pressed Z, but its release belongs to frame 5, which is never fed.
    EXPECT_TRUE(keyDown(KEY_Z));
    flushKeys();
}

// The pointer, the buttons, a key let go, a pad and the window events reach the platform's input state.
TEST(ScriptFeed, PointerButtonsKeysAndWindowEventsReachTheInputState) {
    flushKeys();
    flushMouse();
    while (peekEvent()) pollEvent();
    ScriptPlayer player = parsed(
        "1 move 321 123\n1 press right\n1 keydown q\n1 paddown x\n1 padaxis leftx -1\n2 release right\n"
        "2 keyup q\n2 padup x\n3 focus lost\n3 focus gained\n3 close\n");
    player.feed(1);
    EXPECT_EQ(mouseX(), 321);
    EXPECT_EQ(mouseY(), 123);
    // Button 2 is the right button.
    EXPECT_EQ(mouseDown(2), 1);
    EXPECT_EQ(mouseDown(1), 0) << "the right button only";
    EXPECT_EQ(mouseHit(2), 1);
    // Letter key codes run on from KEY_A, so q is KEY_A + 16.
    EXPECT_TRUE(keyDown(KEY_A + ('q' - 'a')));
    EXPECT_EQ(padDown(PAD_X), 1);
    EXPECT_EQ(padAxis(PAD_LEFT_X), -1.0f);
    player.feed(2);
    EXPECT_EQ(padDown(PAD_X), 0);
    EXPECT_EQ(mouseDown(2), 0);
    EXPECT_FALSE(keyDown(KEY_A + ('q' - 'a')));
    // The three window lines of frame 3 queue their events in the order they are written.
    player.feed(3);
    std::vector<int> events;
    while (peekEvent()) {
        pollEvent();
        events.push_back(eventId());
    }
    EXPECT_EQ(events, (std::vector<int>{EVENT_SUSPEND, EVENT_RESUME, EVENT_CLOSE}));
    EXPECT_EQ(closeRequested(), 1);
    // Clears the keys and the buttons again so that the held state cannot reach later tests.
    flushKeys();
    flushMouse();
}
