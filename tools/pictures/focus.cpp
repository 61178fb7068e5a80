// The focus frame: four gold corner brackets in one strip of 24x24 frames, top-left,
// top-right, bottom-right and bottom-left. The game draws one at each corner of the
// target that keys or a pad will click, so each bracket's outer corner is its frame's corner.
#include <algorithm>

#include "generators.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr int frameSize = 24;
constexpr double armLength = 16, armWidth = 4;
// Half the outline's width, so the stroke ends on the frame's edge.
constexpr double outlineWidth = 1.5, edge = outlineWidth / 2;

// The bracket in the corner that `right` and `down` name, its arms running back into the
// frame from there.
std::vector<Point> bracketShape(bool right, bool down) {
    const std::vector<Point> topLeft = {
        {0, 0}, {armLength, 0}, {armLength, armWidth}, {armWidth, armWidth}, {armWidth, armLength}, {0, armLength}};
    const double far = frameSize - edge;
    std::vector<Point> shape;
    for (const Point& p : topLeft) {
        shape.push_back({right ? far - p.x : edge + p.x, down ? far - p.y : edge + p.y});
    }
    return shape;
}

// One bracket in the frame starting at x = left, lit from the top like every gold piece.
void paintBracket(cairo_t* cr, double left, bool right, bool down) {
    std::vector<Point> shape = bracketShape(right, down);
    double top = frameSize, bottom = 0;
    for (Point& p : shape) {
        p.x += left;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    polygon(cr, shape);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    fillGoldOutlined(cr, top, bottom, outlineWidth);
}

}  // namespace

void writeFocusFrame(const std::filesystem::path& out) {
    Canvas strip(4 * frameSize, frameSize);
    paintBracket(strip.cr(), 0 * frameSize, false, false);
    paintBracket(strip.cr(), 1 * frameSize, true, false);
    paintBracket(strip.cr(), 2 * frameSize, true, true);
    paintBracket(strip.cr(), 3 * frameSize, false, true);
    tools::writePng(out / "data/ui/focus.png", strip.pixels());
}

}  // namespace pictures
