// Parsing and playing input scripts.
#include "app/script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/platform.h"

namespace {

// A click or a tap also acts on the frame after its own, which must still be a number.
constexpr int LAST_FRAME = std::numeric_limits<int>::max() - 1;
// 16 << 20 is 16,777,216 bytes; load refuses anything larger.
constexpr uintmax_t SCRIPT_BYTES_LIMIT = uintmax_t(16) << 20;

// Holds the words of one line. rest skips leading whitespace and returns everything left, inner
// spaces included, which type and shot rely on.
struct LineParser {
    std::istringstream words;
    std::string rest() {
        std::string text;
        std::getline(words >> std::ws, text);
        return text;
    }
};

// A missing word gives false; a word with trailing characters such as "10px" is rejected. A
// leading minus parses, so callers check the range.
bool readNumber(std::istringstream& words, int& value) {
    std::string word;
    if (!(words >> word)) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// With no word after the command the name stays empty and means the left button, so "5 press"
// presses button 1. 0 is the error value checked by parseCommand.
int buttonNumber(const std::string& name) {
    if (name.empty() || name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 3;
    return 0;
}

// A decimal from -1 to 1 ("0.5", "-1", ".25"); false for anything else, NaN and exponents included.
bool readAxisValue(std::istringstream& words, float& value) {
    std::string word;
    if (!(words >> word)) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
    return error == std::errc() && end == word.data() + word.size() && value >= -1 && value <= 1;
}

// Linear lookup that lets each table pick its own sentinel for an unknown name: 0 for keys and pad
// buttons, -1 for axes.
template <size_t N>
int namedCode(const std::pair<const char*, int> (&table)[N], const std::string& name, int unknown) {
    for (const auto& [text, code] : table) {
        if (name == text) return code;
    }
    return unknown;
}

// True when only whitespace remains; otherwise it consumes one word, which only happens just
// before an error is returned.
bool atEnd(std::istringstream& words) {
    std::string extra;
    return !(words >> extra);
}

// Turns one command (after the frame number) into events; returns an error text or "".
std::string parseCommand(int frame, const std::string& command, LineParser& line,
                         std::multimap<int, ScriptEvent>& out) {
    // The multimap keeps equal frame numbers in insertion order, so "5 click 10 20" yields Move
    // then Press at frame 5 and Release at frame 6.
    auto add = [&](int at, ScriptEvent event) { out.emplace(at, std::move(event)); };
    if (command == "move" || command == "click") {
        int x = 0, y = 0;
        if (!readNumber(line.words, x) || !readNumber(line.words, y) || !atEnd(line.words))
            return command + " needs X Y";
        add(frame, {ScriptEvent::Move, x, y, {}});
        if (command == "click") {
            add(frame, {ScriptEvent::Press, 1, 0, {}});
            // The release goes on the following frame so the button is seen held for one poll;
            // LAST_FRAME keeps frame + 1 from overflowing.
            add(frame + 1, {ScriptEvent::Release, 1, 0, {}});
        }
        return "";
    }
    if (command == "press" || command == "release") {
        std::string name;
        line.words >> name;
        int button = buttonNumber(name);
        if (button == 0 || !atEnd(line.words)) return "unknown button '" + name + "'";
        add(frame, {command == "press" ? ScriptEvent::Press : ScriptEvent::Release, button, 0, {}});
        return "";
    }
    if (command == "keydown" || command == "keyup" || command == "tap") {
        std::string name;
        line.words >> name;
        // A missing key name leaves name empty, and scriptKeyCode("") is 0, so it is reported as
        // an unknown key.
        int key = scriptKeyCode(name);
        if (key == 0 || !atEnd(line.words)) return "unknown key '" + name + "'";
        add(frame, {command == "keyup" ? ScriptEvent::KeyUp : ScriptEvent::KeyDown, key, 0, {}});
        // Like a click, a tap holds the key for one frame before the KeyUp.
        if (command == "tap") add(frame + 1, {ScriptEvent::KeyUp, key, 0, {}});
        return "";
    }
    if (command == "pad" || command == "paddown" || command == "padup") {
        std::string name;
        line.words >> name;
        int button = scriptPadButton(name);
        if (button == 0 || !atEnd(line.words)) return "unknown pad button '" + name + "'";
        add(frame, {command == "padup" ? ScriptEvent::PadUp : ScriptEvent::PadDown, button, 0, {}});
        if (command == "pad") add(frame + 1, {ScriptEvent::PadUp, button, 0, {}});
        return "";
    }
    if (command == "padaxis") {
        std::string name;
        line.words >> name;
        int axis = scriptPadAxis(name);
        if (axis < 0) return "unknown pad axis '" + name + "'";
        float value = 0;
        if (!readAxisValue(line.words, value) || !atEnd(line.words))
            return "padaxis needs AXIS and a VALUE from -1 to 1";
        // The axis index goes in a and its position in value; b stays 0.
        add(frame, {ScriptEvent::PadMove, axis, 0, {}, value});
        return "";
    }
    if (command == "type") {
        // Takes the rest of the line as typed text; "3 type" with nothing after it is accepted and
        // types an empty string.
        add(frame, {ScriptEvent::Type, 0, 0, line.rest()});
        return "";
    }
    if (command == "focus") {
        std::string state;
        line.words >> state;
        if ((state != "lost" && state != "gained") || !atEnd(line.words)) return "focus needs lost or gained";
        // The focus state becomes the platform's suspend or resume event id; feed injects it, and
        // shell.cpp's takeSystemEvents turns it into g_suspended.
        add(frame, {ScriptEvent::Focus, state == "lost" ? EVENT_SUSPEND : EVENT_RESUME, 0, {}});
        return "";
    }
    if (command == "shot") {
        std::string file = line.rest();
        // The file name is the whole rest of the line, so it may contain spaces.
        if (file.empty()) return "shot needs a file name";
        add(frame, {ScriptEvent::Shot, 0, 0, file});
        return "";
    }
    if (command == "close" || command == "quit") {
        if (!atEnd(line.words)) return command + " takes no arguments";
        add(frame, {command == "close" ? ScriptEvent::Close : ScriptEvent::Quit, 0, 0, {}});
        return "";
    }
    return "unknown command '" + command + "'";
}

}  // namespace

// Names are checked first, so "left" is the arrow key. Then a single lowercase letter maps to
// KEY_A plus its offset, and a digit to KEY_0 plus its offset. Then "f1" to "f12" map to KEY_F1
// plus number minus 1 ("f5" is KEY_F1 + 4). A lone "f" is the letter key, while "A", "f0" and
// "f13" give 0.
int scriptKeyCode(const std::string& name) {
    static const std::pair<const char*, int> named[] = {
        {"enter", KEY_ENTER}, {"escape", KEY_ESCAPE}, {"space", KEY_SPACE}, {"backspace", KEY_BACKSPACE},
        {"tab", KEY_TAB},     {"left", KEY_LEFT},     {"up", KEY_UP},       {"right", KEY_RIGHT},
        {"down", KEY_DOWN}};
    if (int code = namedCode(named, name, 0)) return code;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return KEY_A + (name[0] - 'a');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KEY_0 + (name[0] - '0');
    if (name.size() >= 2 && name[0] == 'f') {
        int number = 0;
        auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12)
            return KEY_F1 + number - 1;
    }
    return 0;
}

// 0 marks an unknown name for parseCommand.
int scriptPadButton(const std::string& name) {
    static const std::pair<const char*, int> named[] = {{"a", PAD_A},
                                                        {"b", PAD_B},
                                                        {"x", PAD_X},
                                                        {"y", PAD_Y},
                                                        {"back", PAD_BACK},
                                                        {"start", PAD_START},
                                                        {"lb", PAD_LEFT_SHOULDER},
                                                        {"rb", PAD_RIGHT_SHOULDER},
                                                        {"lt", PAD_LEFT_TRIGGER},
                                                        {"rt", PAD_RIGHT_TRIGGER},
                                                        {"up", PAD_UP},
                                                        {"down", PAD_DOWN},
                                                        {"left", PAD_LEFT},
                                                        {"right", PAD_RIGHT}};
    return namedCode(named, name, 0);
}

int scriptPadAxis(const std::string& name) {
    static const std::pair<const char*, int> named[] = {
        {"leftx", PAD_LEFT_X}, {"lefty", PAD_LEFT_Y}, {"rightx", PAD_RIGHT_X}, {"righty", PAD_RIGHT_Y}};
    return namedCode(named, name, -1);
}

// is_regular_file reports false on error, and file_size returns the all-ones value on error, which
// exceeds the limit. Either way the stream stays closed and the "cannot be read" error follows.
std::optional<ScriptPlayer> ScriptPlayer::load(const std::string& path, std::string& error) {
    // Only a regular file of bounded size is read: a folder would make the stream throw.
    std::error_code ignored;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, ignored) &&
        std::filesystem::file_size(path, ignored) <= SCRIPT_BYTES_LIMIT)
        file.open(path, std::ios::binary);
    if (!file.is_open()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    // The whole file is read into memory, which is bounded by the size check above.
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

// Line numbers count every line, blank and comment lines included, so error messages point at the
// real line. CR is stripped for CRLF files. Only lines whose first non-blank character is '#' are
// comments, so "5 move 1 2 # x" fails the end-of-line check.
std::optional<ScriptPlayer> ScriptPlayer::parse(const std::string& text, const std::string& name, std::string& error) {
    ScriptPlayer player;
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        LineParser line{std::istringstream(raw)};
        int frame = 0;
        std::string command;
        std::string problem;
        // Frames below 1 are rejected. Lines need not be in frame order, because the multimap
        // sorts by frame.
        if (!readNumber(line.words, frame) || frame < 1 || frame > LAST_FRAME) {
            problem = "a line starts with a frame number (1 to " + std::to_string(LAST_FRAME) + ")";
        } else if (!(line.words >> command)) {
            problem = "a command follows the frame number";
        } else {
            // The first malformed line aborts the whole parse, and the events gathered so far are
            // discarded with the player.
            problem = parseCommand(frame, command, line, player.events_);
        }
        if (!problem.empty()) {
            error = name + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
    }
    return player;
}

// Returns copies in insertion order; an empty vector means the frame has no events.
std::vector<ScriptEvent> ScriptPlayer::eventsAt(int frame) const {
    std::vector<ScriptEvent> found;
    auto [begin, end] = events_.equal_range(frame);
    for (auto it = begin; it != end; ++it) found.push_back(it->second);
    return found;
}

// Shot and Quit are skipped here; runFrame handles them through shotsAt after drawing and quitsAt
// after the frame.
void ScriptPlayer::feed(int frame) const {
    for (const ScriptEvent& event : eventsAt(frame)) {
        switch (event.kind) {
            case ScriptEvent::Move: injectMouseMove(event.a, event.b); break;
            case ScriptEvent::Press: injectMouseButton(event.a, true); break;
            case ScriptEvent::Release: injectMouseButton(event.a, false); break;
            case ScriptEvent::KeyDown: injectKey(event.a, true); break;
            case ScriptEvent::KeyUp: injectKey(event.a, false); break;
            case ScriptEvent::Type: injectText(event.text); break;
            // For Focus, field a holds the suspend or resume event id chosen at parse time.
            case ScriptEvent::Focus: injectEvent(event.a); break;
            case ScriptEvent::Close: injectEvent(EVENT_CLOSE); break;
            case ScriptEvent::PadDown: injectPadButton(event.a, true); break;
            case ScriptEvent::PadUp: injectPadButton(event.a, false); break;
            case ScriptEvent::PadMove: injectPadAxis(event.a, event.value); break;
            case ScriptEvent::Shot:
            case ScriptEvent::Quit: break;
        }
    }
}

std::vector<std::string> ScriptPlayer::shotsAt(int frame) const {
    std::vector<std::string> files;
    for (const ScriptEvent& event : eventsAt(frame)) {
        if (event.kind == ScriptEvent::Shot) files.push_back(event.text);
    }
    return files;
}

bool ScriptPlayer::quitsAt(int frame) const {
    for (const ScriptEvent& event : eventsAt(frame)) {
        if (event.kind == ScriptEvent::Quit) return true;
    }
    return false;
}
