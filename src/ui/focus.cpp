// Steering the pointer by keys and pads (being written).
#include "ui/focus.h"

void offerTarget(FocusTarget) {}
void beginDialogTargets() {}
void endDialogTargets() {}
std::vector<FocusTarget> focusTargets() { return {}; }
std::optional<FocusTarget> focusedTarget() { return std::nullopt; }
bool keysDrive() { return false; }
int nearestTarget(const std::vector<FocusTarget>&, const FocusTarget&, Direction) { return -1; }
void steerPointer() {}
void afterInputSnapshot() {}
void drawFocusFrame() {}
void keysAreText() {}
void resetFocus() {}
