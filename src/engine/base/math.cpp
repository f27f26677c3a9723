/*
 * Holds the scalar, vector, rotation and matrix functions too long for the header. Angles come in
 * and go out in degrees and are turned into radians just around the trigonometric calls.
 * Degenerate input, such as a zero vector, an empty range or a flattened matrix, is mostly caught
 * by a small threshold or a clamp before it can reach a division, `asin` or `acos`.
 */
#include "engine/base/math.h"

#include <algorithm>

namespace kelto {
namespace {

constexpr float Tiny = 1e-6f;

// Solves the spring exactly for the step instead of adding up small pushes, so two half steps end
// where one whole step does, save for rounding. From 1 to 0 at rest, with a smooth time of 1 and a
// step of 0.5, omega is 2, decay 0.368 and push 1, which gives 2 * 0.368 = 0.736.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps omega finite for a smooth time of 0.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T gap = current - target;
    const T push = (velocity + gap * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    return target + (gap + push) * decay;
}

Quat AboutAxis(Vec3 axis, float degrees) {
    // A quaternion holds the sine and cosine of half the angle; `axis` must have length 1.
    const float half = degrees * DegToRad / 2;
    const Vec3 v = axis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

/// The row of the inverse that belongs to `axis`, for axes at right angles.
Vec3 InverseAxis(Vec3 axis) {
    const float squared = axis.LengthSquared();
    // Dividing by the squared length makes the product with `axis` 1: (0, 0, 4) gives (0, 0,
    // 0.25).
    return squared > Tiny * Tiny ? axis / squared : Vec3{};
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, so near zero it is very strict: 1e-7 and 0 are
    // not equal.
    return std::abs(a - b) <= Tiny * std::max({std::abs(a), std::abs(b), Tiny});
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which is outside the range and
    // becomes 0. So does the NaN from a length of 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn stays 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float InverseLerp(float a, float b, float value) {
    // Also works for a falling range: 2.5 between 10 and 0 gives 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on `to` without overshooting. A negative step moves away from it.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized().XY();
}

float Vec2::Angle() const {
    return std::atan2(y, x) * RadToDeg;
}

Vec2 Vec2::Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > Tiny ? *this / length : Vec3{};
}

Quat Quat::FromAngle(float degrees) {
    return AboutAxis({0, 0, 1}, degrees);
}

Quat Quat::FromEuler(Vec3 degrees) {
    // The rightmost turn applies first. `Euler` takes the angles apart for this same order, so the
    // two must change together.
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * FromAngle(degrees.z);
}

Vec3 Quat::Euler() const {
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const float pitch = std::asin(Clamp(2 * (w * x - y * z), -1.f, 1.f)) * RadToDeg;
    const float yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * RadToDeg;
    return {Repeat(pitch, 360), Repeat(yaw, 360), Repeat(Angle(), 360)};
}

float Quat::Angle() const {
    return std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * RadToDeg;
}

Quat operator*(Quat a, Quat b) {
    // The product turns by `b` first, then by `a`.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

namespace {

/// The turn of a point, inlined where matrices are made: an object's matrix turns its three axes at every move.
inline Vec3 Turned(Quat rotation, Vec3 point) {
    // Gives the same as rotation * point * inverse with fewer multiplications, but only for a
    // quaternion of length 1.
    const Vec3 axis{rotation.x, rotation.y, rotation.z};
    const Vec3 twice = Cross(axis, point) * 2;
    return point + twice * rotation.w + Cross(axis, twice);
}

}  // namespace

Vec3 operator*(Quat rotation, Vec3 point) {
    return Turned(rotation, point);
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    const float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float arc = std::acos(std::min(std::abs(cosine), 1.f));
    // For nearly equal rotations sin(arc) approaches 0, so plain linear weights replace the
    // division.
    const bool straight = arc < 1e-3f;
    const float p = straight ? 1 - t : std::sin((1 - t) * arc) / std::sin(arc);
    // A quaternion and its negative are the same rotation; flipping `b` when the cosine is
    // negative takes the shorter way.
    const float q = (straight ? t : std::sin(t * arc) / std::sin(arc)) * Sign(cosine);
    return {a.x * p + b.x * q, a.y * p + b.y * q, a.z * p + b.z * q, a.w * p + b.w * q};
}

Matrix Matrix::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    return {Turned(rotation, {scale.x, 0, 0}), Turned(rotation, {0, scale.y, 0}), Turned(rotation, {0, 0, scale.z}),
            position};
}

Matrix Matrix::Inverse() const {
    // The determinant: near 0 when an axis is flattened, and then the general formula would divide
    // by it.
    const float volume = Dot(x, Cross(y, z));
    const bool flat = std::abs(volume) < Tiny * Tiny * Tiny;
    const Vec3 a = flat ? InverseAxis(x) : Cross(y, z) / volume;
    const Vec3 b = flat ? InverseAxis(y) : Cross(z, x) / volume;
    const Vec3 c = flat ? InverseAxis(z) : Cross(x, y) / volume;
    // `a`, `b` and `c` are the rows of the inverse, while `Matrix` stores columns, hence the
    // transposed order.
    Matrix inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Needs the axes above to be set. With a scale of 2 and an origin at x = 4 it gives -2, so the
    // old origin maps to 0.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace kelto
