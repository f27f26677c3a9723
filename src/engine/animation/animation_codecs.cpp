/*
 * Turns content nodes into curves and animated properties, and curves back into text. A curve
 * passes from Read through ReadShape, which takes either a preset name or a key list, and the map
 * form then adds wrap modes to the result. Linear tangents are worked out here, once all keys are
 * read, while smooth ones travel as NaN until the AnimationCurve constructor resolves them. Bad
 * input ends in Fail on the offending node, and the code after such a call relies on it not
 * returning.
 */
#include "engine/animation/animation_codecs.h"

#include <cmath>

namespace kelto {
namespace {

/// Written in place of a number, worked out once the keys are known.
enum class TangentWord { Number, Smooth, Linear };

struct ReadTangent {
    float number = 0;
    TangentWord word = TangentWord::Number;
};

// The number returned for `linear` is only a placeholder: the slope depends on a neighbour that
// may not be read yet, so the word is passed along for ReadKeys to act on.
ReadTangent ReadTangentNode(const ContentNode& n) {
    if (n.IsScalar()) {
        if (n.scalar == "smooth" || n.scalar == "auto") return {AnimationCurve::Smooth, TangentWord::Smooth};
        if (n.scalar == "linear") return {0, TangentWord::Linear};
        if (n.scalar == "flat") return {0, TangentWord::Number};
        if (n.scalar == "constant") return {AnimationCurve::Step, TangentWord::Number};
    }
    return {n.AsFloat(), TangentWord::Number};
}

// Keys at one time have no finite slope between them, so they give 0 instead of a division by
// zero.
float SlopeBetween(const CurveKey& a, const CurveKey& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

std::vector<CurveKey> ReadKeys(const ContentNode& n) {
    if (!n.IsList() || n.items.empty()) n.Fail("a curve has a list of keys [time, value] or [time, value, in, out]");
    std::vector<CurveKey> keys;
    // Runs parallel to `keys`, one entry per key, and marks the tangents that the second loop
    // fills in.
    std::vector<std::pair<bool, bool>> linear;  // in, out
    for (const ContentNode& item : n.items) {
        if (!item.IsList() || (item.items.size() != 2 && item.items.size() != 4))
            item.Fail("a key is [time, value] or [time, value, in, out]");
        CurveKey key{item.items[0].AsFloat(), item.items[1].AsFloat(), AnimationCurve::Smooth, AnimationCurve::Smooth};
        bool linearIn = false, linearOut = false;
        if (item.items.size() == 4) {
            const ReadTangent in = ReadTangentNode(item.items[2]);
            const ReadTangent out = ReadTangentNode(item.items[3]);
            key.inTangent = in.number;
            key.outTangent = out.number;
            linearIn = in.word == TangentWord::Linear;
            linearOut = out.word == TangentWord::Linear;
        }
        // Equal times pass, since two keys at one moment make a jump.
        if (!keys.empty() && key.time < keys.back().time)
            item.Fail(fmt::format("a key at {} s comes after one at {} s", key.time, keys.back().time));
        keys.push_back(key);
        linear.emplace_back(linearIn, linearOut);
    }
    // For keys [0, 0] and [0.5, 2], a linear tangent on the side they share becomes (2 - 0) / (0.5
    // - 0) = 4. The first key's incoming side and the last key's outgoing side have no neighbour
    // and become 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (linear[i].first) keys[i].inTangent = i > 0 ? SlopeBetween(keys[i - 1], keys[i]) : 0;
        if (linear[i].second) keys[i].outTangent = i + 1 < keys.size() ? SlopeBetween(keys[i], keys[i + 1]) : 0;
    }
    return keys;
}

CurveWrap ReadWrap(const ContentNode& n) {
    const std::string& name = n.AsString();
    if (name == "clamp") return CurveWrap::Clamp;
    if (name == "loop") return CurveWrap::Loop;
    if (name == "pingPong") return CurveWrap::PingPong;
    n.Fail(fmt::format("'{}' is no wrap mode (clamp, loop, pingPong)", name));
}

const char* WrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Clamp: return "clamp";
        case CurveWrap::Loop: return "loop";
        case CurveWrap::PingPong: return "pingPong";
    }
    return "clamp";
}

AnimationCurve ReadShape(const ContentNode& n) {
    if (n.IsScalar()) {
        if (auto preset = AnimationCurve::Preset(n.scalar)) return *preset;
        n.Fail(fmt::format("'{}' is no curve preset ({})", n.scalar, fmt::join(AnimationCurve::PresetNames(), ", ")));
    }
    return AnimationCurve(ReadKeys(n));
}

std::string ShowTangent(float tangent) {
    return std::isinf(tangent) ? "constant" : fmt::format("{}", tangent);
}

}  // namespace

void FieldCodec<AnimationCurve>::Read(AnimationCurve& v, const ContentNode& n, ReadContext&) {
    if (!n.IsMap()) return void(v = ReadShape(n));
    const ContentNode* keys = n.Find("keys");
    if (!keys) n.Fail("a curve written as a map has `keys`");
    AnimationCurve curve = ReadShape(*keys);
    // `wrap` sets both sides and the other two set one each, so where they are mixed, the entry
    // met later wins for its side.
    for (const auto& [key, value] : n.fields) {
        if (key == "wrap") {
            curve.before = curve.after = ReadWrap(value);
        } else if (key == "before") {
            curve.before = ReadWrap(value);
        } else if (key == "after") {
            curve.after = ReadWrap(value);
        } else if (key != "keys") {
            value.Fail(fmt::format("a curve has no '{}' (keys, wrap, before, after)", key));
        }
    }
    v = std::move(curve);
}

// Smooth and linear tangents come out as the numbers they were resolved to, so the linear preset
// shows as [[0, 0, 1, 1], [1, 1, 1, 1]]. The map form is used only when a side does not clamp.
std::string FieldCodec<AnimationCurve>::Show(const AnimationCurve& v) {
    std::string keys = "[";
    for (const CurveKey& key : v.Keys())
        keys += fmt::format("{}[{}, {}, {}, {}]", keys.size() > 1 ? ", " : "", key.time, key.value,
                            ShowTangent(key.inTangent), ShowTangent(key.outTangent));
    keys += "]";
    if (v.before == CurveWrap::Clamp && v.after == CurveWrap::Clamp) return keys;
    return fmt::format("{{keys: {}, before: {}, after: {}}}", keys, WrapName(v.before), WrapName(v.after));
}

void FieldCodec<AnimatedProperty>::Read(AnimatedProperty& v, const ContentNode& n, ReadContext&) {
    std::string why;
    std::optional<AnimatedProperty> parsed = AnimatedProperty::Parse(n.AsString(), &why);
    if (!parsed) n.Fail(why);
    v = std::move(*parsed);
}

}  // namespace kelto
