// A check for any screen: the targets it offered to the keys can all be reached from any one of
// them with the arrows alone, so no button is cut off from the keyboard and the pad.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ui/focus.h"

// Takes the frame just drawn (its offered targets become the ones the keys move between) and
// expects at least `least` targets, every one reached from the first by arrows. Targets offered
// in earlier frames count too unless drawFocusFrame() took them before this frame.
inline void expectEveryTargetReachable(size_t least) {
    drawFocusFrame();
    const std::vector<FocusTarget> targets = focusTargets();
    ASSERT_GE(targets.size(), least);
    std::set<size_t> reached{0};
    std::vector<size_t> open{0};
    while (!open.empty()) {
        const FocusTarget from = targets[open.back()];
        open.pop_back();
        for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            const int next = nearestTarget(targets, from, d);
            if (next >= 0 && reached.insert(size_t(next)).second) open.push_back(size_t(next));
        }
    }
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_TRUE(reached.count(i)) << "no arrow leads to the target at " << targets[i].x << "," << targets[i].y;
}
