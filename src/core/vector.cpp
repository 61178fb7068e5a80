// Vector, colour and entity operations.
#include "core/vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Multiplies by 180 over a float pi, so pi/2 radians gives 90 degrees.
float radiansToDegrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

// Any non-zero flag counts as set, so the result is always 0 or 1; for example, flipping 5 gives 0
// and flipping 0 gives 1.
int flipFlag(int flag) { return flag != 0 ? 0 : 1; }

}  // namespace

// --- vexaTVector2 ---

vexaTVector2 vexaTVector2::Create(float x, float y) {
    vexaTVector2 v;
    v.setXY(x, y);
    return v;
}

vexaTVector2 vexaTVector2::sum(const vexaTVector2& a, const vexaTVector2& b) { return Create(a.x + b.x, a.y + b.y); }

// When exact is non-zero, the raw floats are compared. Otherwise each component first goes through
// floatToInt, so 1.2 and 1.4 match whenever floatToInt maps both to the same integer. The result
// is 1 or 0.
int vexaTVector2::equality(const vexaTVector2& a, const vexaTVector2& b, int exact) {
    if (exact != 0) return a.x == b.x && a.y == b.y ? 1 : 0;
    return floatToInt(a.x) == floatToInt(b.x) && floatToInt(a.y) == floatToInt(b.y) ? 1 : 0;
}

vexaTVector2 vexaTVector2::multiplyByScalar(const vexaTVector2& v, float s) { return Create(v.x * s, v.y * s); }

vexaTVector2 vexaTVector2::multiplyByVector(const vexaTVector2& a, const vexaTVector2& b) {
    return Create(a.x * b.x, a.y * b.y);
}

// This is a signed difference, b minus a: from (2,5) to (7,1) it gives 5 in x, and getDistanceY
// gives -4 in y.
float vexaTVector2::getDistanceX(const vexaTVector2& a, const vexaTVector2& b) { return b.x - a.x; }

float vexaTVector2::getDistanceY(const vexaTVector2& a, const vexaTVector2& b) { return b.y - a.y; }

// Takes the Euclidean length of the signed differences: from (0,0) to (3,4), dx 3 and dy 4 give
// sqrt(25) = 5.
float vexaTVector2::getDistance(const vexaTVector2& a, const vexaTVector2& b) {
    float dx = getDistanceX(a, b);
    float dy = getDistanceY(a, b);
    return std::sqrt(dx * dx + dy * dy);
}

// Divides each component by the vector's length, so (3,4), whose length is 5, becomes (0.6,0.8).
vexaTVector2 vexaTVector2::normalize(const vexaTVector2& v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return Create(v.x / length, v.y / length);
}

float vexaTVector2::getAngle(const vexaTVector2& a, const vexaTVector2& b) {
    // The product of both lengths is the divisor that turns the dot product into a cosine.
    float lengths = std::sqrt(a.x * a.x + a.y * a.y) * std::sqrt(b.x * b.x + b.y * b.y);
    // Rounding can push the cosine of (anti)parallel vectors just past 1, where asin has no value.
    float cosine = std::clamp(dotProd(a, b) / lengths, -1.0f, 1.0f);
    return radiansToDegrees(std::asin(cosine));
}

// A component-wise product with (-1,-1) flips both signs, so (2,-3) becomes (-2,3).
vexaTVector2 vexaTVector2::negate(const vexaTVector2& v) { return multiplyByVector(v, Create(-1, -1)); }

// For example, (1,2)·(3,4) gives 3 + 8 = 11.
float vexaTVector2::dotProd(const vexaTVector2& a, const vexaTVector2& b) { return a.x * b.x + a.y * b.y; }

int vexaTVector2::reflect() { return 0; }

// Adds v to this vector in place. The return value is always 1, like the setters below.
int vexaTVector2::add(const vexaTVector2& v) {
    x += v.x;
    y += v.y;
    return 1;
}

float vexaTVector2::getX() const { return x; }

float vexaTVector2::getY() const { return y; }

int vexaTVector2::setX(float value) {
    x = value;
    return 1;
}

int vexaTVector2::setY(float value) {
    y = value;
    return 1;
}

int vexaTVector2::setXY(float xValue, float yValue) {
    setX(xValue);
    setY(yValue);
    return 1;
}

// Replaces the components with v's rather than adding them, unlike add.
int vexaTVector2::Move(const vexaTVector2& v) {
    x = v.x;
    y = v.y;
    return 1;
}

// Computes the same product as dotProd, with this vector as the first operand.
float vexaTVector2::Dot(const vexaTVector2& v) const { return x * v.x + y * v.y; }

// --- vexaTRGB ---

vexaTRGB vexaTRGB::Create(int r, int g, int b) {
    // The channels are stored as given, with no clamping to 0–255.
    vexaTRGB colour;
    colour.r = r;
    colour.g = g;
    colour.b = b;
    return colour;
}

String vexaTRGB::rgb2Hex(int, int, int) { return String(); }

// Each channel independently gets randInt(0, 255), and the return value is always 0.
int vexaTRGB::randomize() {
    r = randInt(0, 255);
    g = randInt(0, 255);
    b = randInt(0, 255);
    return 0;
}

// --- vexaTEntity2D ---

std::shared_ptr<vexaTEntity2D> vexaTEntity2D::Create(float, float) { return std::make_shared<vexaTEntity2D>(); }

// For example, an angle of 350 plus a step of 20 gives 370, which is stored as 10.
int vexaTEntity2D::incAngle(float d) {
    // A single wrap: a step of more than a full turn stays above 360.
    float a = angle + d;
    angle = a > 359 ? a - 360 : a;
    return 0;
}

// Wraps once below zero: 10 minus 30 gives -20, which is stored as 340.
int vexaTEntity2D::decAngle(float d) {
    float a = angle - d;
    angle = a >= 0 ? a : a + 360;
    return 0;
}

// Out-of-range values are reset to 0 rather than wrapped, so both 370 and -10 become 0.
int vexaTEntity2D::setAngle(float a) {
    angle = a >= 0 && a < 360 ? a : 0;
    return 0;
}

float vexaTEntity2D::getAngle() const { return angle; }

int vexaTEntity2D::incVelocity(float d) {
    velocity += d;
    return 0;
}

int vexaTEntity2D::decVelocity(float d) {
    velocity -= d;
    return 0;
}

// Each call adds vecMove to curCoord once, but only while isMoveable is non-zero. Velocity is not
// applied here.
int vexaTEntity2D::Move() {
    if (isMoveable != 0) curCoord.add(vecMove);
    return 0;
}

// Only curCoord changes. Call UpdatAllDistances afterwards if the distance fields are read.
int vexaTEntity2D::BeamToXY(float x, float y) {
    curCoord.setXY(x, y);
    return 0;
}

// Because flipFlag normalises, a visibility flag of any non-zero value becomes 0.
int vexaTEntity2D::toggleVisibility() {
    isVisible = flipFlag(isVisible);
    return 0;
}

int vexaTEntity2D::toggleMovability() {
    isMoveable = flipFlag(isMoveable);
    return 0;
}

int vexaTEntity2D::toggleBounce() {
    canBounce = flipFlag(canBounce);
    return 0;
}

// Each of the three updates reads only the coordinates, so their order does not affect the
// results.
int vexaTEntity2D::UpdatAllDistances() {
    UpdateDistance();
    UpdateDistanceLeft();
    UpdateDistancePassed();
    return 0;
}

// The straight-line distance from srcCoord to dstCoord.
int vexaTEntity2D::UpdateDistance() {
    Distance = vexaTVector2::getDistance(srcCoord, dstCoord);
    return 0;
}

// The straight-line distance from srcCoord to curCoord.
int vexaTEntity2D::UpdateDistancePassed() {
    DistancePassed = vexaTVector2::getDistance(srcCoord, curCoord);
    return 0;
}

// The straight-line distance still remaining from curCoord to dstCoord.
int vexaTEntity2D::UpdateDistanceLeft() {
    DistanceLeft = vexaTVector2::getDistance(curCoord, dstCoord);
    return 0;
}
