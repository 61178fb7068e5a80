// Process services: message boxes, exit, the single-instance lock, the termination signals
// and the lost display, standard output, the trace file that debugLog writes to, and the heap
// figure of the debug overlay.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <malloc.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/internal.h"

namespace {

FILE* traceFile = nullptr;
volatile std::sig_atomic_t endRequested = END_NONE;
void (*displayLostSave)() = nullptr;
bool displayLost = false;

// Only notes the request: the loop saves and ends between two frames, and a second signal
// while it saves changes nothing.
extern "C" void noteEndSignal(int) { endRequested = END_SIGNAL; }

// Message boxes would wait for a player who is logging out, or for a display that is gone.
bool messagesGoToStderr() { return isHeadless() || endRequested != END_NONE || displayLost; }

}  // namespace

void openTrace(const std::string& path) {
    closeTrace();
    traceFile = std::fopen(path.c_str(), "w");
    if (!traceFile) std::fprintf(stderr, "cannot write the trace file %s\n", path.c_str());
}

void closeTrace() {
    if (traceFile) std::fclose(traceFile);
    traceFile = nullptr;
}

void notify(const String& text, int serious) {
    const std::string caption = toUtf8(windowTitle());
    const std::string message = toUtf8(text);
    const Uint32 kind = serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    SDL_Window* window = activeWindow() ? SDL_GetWindowFromID(Uint32(activeWindow())) : nullptr;
    // Without a display (headless, or no window system) the text goes to stderr instead.
    if (messagesGoToStderr() || SDL_ShowSimpleMessageBox(kind, caption.c_str(), message.c_str(), window) != 0) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
    }
}

void exitProgram(int code) {
    shutdownPlatform();
    std::exit(code);
}

int holdLock(const String& file) {
    // The descriptor stays open, and so the lock held, until the process ends.
    const int descriptor = open(resolvePath(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return -1;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return 1;
    const bool held = errno == EWOULDBLOCK;
    close(descriptor);
    return held ? 0 : -1;
}

void catchEndSignals() {
    struct sigaction action {};
    action.sa_handler = noteEndSignal;
    action.sa_flags = SA_RESTART;  // other threads' reads and waits go on undisturbed
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

int endRequest() { return endRequested; }

void setDisplayLostSave(void (*save)()) { displayLostSave = save; }

void noteWindowGone() {
    if (endRequested != END_NONE) return;
    endRequested = END_WINDOW_GONE;
    debugLog(u"Fenster von aussen geschlossen");
}

// Nothing may touch the display now, not even the destructors of static objects: the
// process ends here.
void endAfterDisplayLost() {
    displayLost = true;
    debugLog(u"Verbindung zum Fenstersystem verloren");
    if (displayLostSave) displayLostSave();
    closeTrace();
    _exit(0);
}

void printLine(const String& text) {
    const std::string line = toUtf8(text) + "\r\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void debugLog(const String& text) {
    if (!traceFile) return;
    const std::string line = toUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), traceFile);
    // Flushed per line so the trace still holds the last lines after a crash.
    std::fflush(traceFile);
}

long long allocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (long long)(heap.uordblks + heap.hblkhd);
}
