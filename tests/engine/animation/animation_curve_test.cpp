/*
 * Tests animation curves from their keys up to their written form. The first half builds curves in
 * code or by preset name and compares Evaluate with values worked out by hand, between the keys
 * and beyond them. The second half reads YAML through the field codec, where keys may leave out
 * their tangents, and checks that a bad curve throws an error naming its line.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_codecs.h"
#include "engine/animation/animation_curve.h"

namespace kelto {
namespace {

constexpr float Near = 1e-4f;

// Reads the way a content field is read. The context does not gather errors, so a bad curve throws
// ContentError out of here. The file name is the one the expected messages begin with.
AnimationCurve ReadCurve(std::string_view yaml) {
    AnimationCurve curve;
    ReadContext context;
    FieldCodec<AnimationCurve>::Read(curve, ContentNode::Parse(yaml, "curve.yaml"), context);
    return curve;
}

struct Sample {
    const char* what;
    AnimationCurve curve;
    float time;
    float value;
};

TEST(AnimationCurve, EvaluatesBetweenKeysAndBeyondThemByWrapMode) {
    // Keys are time, value, slope in and slope out. Step as the outgoing slope holds 2 until the
    // next key, and the segment after it is cubic again: halfway from 5 to 7 with flat slopes is
    // 6.
    const AnimationCurve step({{0, 2, 0, AnimationCurve::Step}, {1, 5, 0, 0}, {2, 7, 0, 0}});
    // Halfway along a cubic segment, h = (v0 + v1) / 2 + (m0 - m1) / 8, with the slopes scaled to the segment.
    const AnimationCurve tangents({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // Starts at time 1 and not at 0, so that a wrap which forgets the first key's time gives a
    // wrong value.
    const AnimationCurve ramp = AnimationCurve::Linear(1, 10, 3, 20);
    AnimationCurve looping = ramp;
    looping.before = looping.after = CurveWrap::Loop;
    AnimationCurve bouncing = ramp;
    bouncing.before = bouncing.after = CurveWrap::PingPong;
    // The ramp is 2 seconds long. Looping, 3.5 falls on 1.5 (12.5) and 0.5 on 2.5 (17.5);
    // ping-pong swaps the two, as it runs back from the end. The smoothstep value is 3 * 0.25² - 2
    // * 0.25³ = 0.15625. Without keys a curve is 0, and with one key it is that key's value
    // everywhere.
    const Sample samples[] = {
        {"linear between keys", ramp, 2, 15},
        {"linear clamps before", ramp, -5, 10},
        {"linear clamps after", ramp, 9, 20},
        {"ease in and out is smoothstep", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease scales to its keys", AnimationCurve::EaseInOut(2, 10, 4, 30), 3, 20},
        {"given tangents", tangents, 0.5f, 0.5f + 0.125f * 4},
        {"a constant segment holds", step, 0.99f, 2},
        {"the next segment is smooth again", step, 1.5f, 6},
        {"a key is met exactly", step, 1, 5},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
        {"loop after", looping, 3.5f, 12.5f},
        {"loop before", looping, 0.5f, 17.5f},
        {"ping-pong after comes back", bouncing, 3.5f, 17.5f},
        {"ping-pong before mirrors", bouncing, 0.5f, 12.5f},
        {"no keys", AnimationCurve(), 1, 0},
        {"one key", AnimationCurve({{2, 4, 0, 0}}), 9, 4},
    };
    for (const Sample& sample : samples)
        EXPECT_NEAR(sample.curve.Evaluate(sample.time), sample.value, Near) << sample.what;
    // Measured from the first key to the last: 3 - 1, not the time of the last key.
    EXPECT_FLOAT_EQ(ramp.Length(), 2);
}

TEST(AnimationCurve, PresetsRunFromZeroToOneWithTheirShape) {
    struct Shape {
        const char* name;
        float at;
        float value;
    };
    // Bounce rises as 7.5625 t² and first reaches 1 at 1 / 2.75. At 1.5 / 2.75 it is at the bottom
    // of its next arc, 0.75.
    const Shape shapes[] = {
        {"linear", 0.3f, 0.3f},
        {"easeIn", 0.5f, 0.25f},
        {"easeOut", 0.5f, 0.75f},
        {"easeInOut", 0.5f, 0.5f},
        {"easeInOut", 0.25f, 0.15625f},
        {"bounce", 1 / 2.75f, 1},
        {"bounce", 1.5f / 2.75f, 0.75f},
        {"bounce", 0.2f, 7.5625f * 0.04f},
        {"one", 0.5f, 1},
        {"zero", 0.5f, 0},
    };
    for (const Shape& shape : shapes) {
        const std::optional<AnimationCurve> curve = AnimationCurve::Preset(shape.name);
        ASSERT_TRUE(curve) << shape.name;
        EXPECT_NEAR(curve->Evaluate(shape.at), shape.value, Near) << shape.name << " at " << shape.at;
    }
    // Walks the list of names, so a preset added later is held to the same ends without a change
    // here. The constant presets are the exceptions: zero does not end at 1, and one does not
    // start at 0.
    for (std::string_view name : AnimationCurve::PresetNames()) {
        const AnimationCurve curve = *AnimationCurve::Preset(name);
        const float end = name == "zero" ? 0.f : 1.f;
        EXPECT_NEAR(curve.Evaluate(1), end, Near) << name;
        if (name != "one") {
            EXPECT_NEAR(curve.Evaluate(0), 0, Near) << name;
        }
    }
    const AnimationCurve overshoot = *AnimationCurve::Preset("overshoot");
    float peak = 0;
    // Samples 101 points, which can miss the true peak by a little. Hence the wider tolerance.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, overshoot.Evaluate(i / 100.f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    // An unknown name gives an empty optional. Turning that into a content error is left to the
    // reading code.
    EXPECT_FALSE(AnimationCurve::Preset("wobble"));
}

TEST(AnimationCurve, SmoothKeysPassThroughTheirValuesWithoutOvershootingAPeak) {
    // Keys of only two numbers get their slopes worked out. The middle key is a peak, and with a
    // slope through it the curve would rise above 1.2 beside the key.
    const AnimationCurve curve = ReadCurve("[[0, 0], [0.5, 1.2], [1, 1]]");
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.2f, Near);
    float highest = 0;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, curve.Evaluate(i / 100.f));
    EXPECT_NEAR(highest, 1.2f, Near);
    // Between a rising and a rising key, the slope follows its neighbours.
    const AnimationCurve rising = ReadCurve("[[0, 0], [1, 1], [2, 4]]");
    // The slope at the middle key is that of the line from its left to its right neighbour: (4 -
    // 0) / (2 - 0) = 2, the same on both sides.
    EXPECT_FLOAT_EQ(rising.Keys()[1].outTangent, 2);
    EXPECT_FLOAT_EQ(rising.Keys()[1].inTangent, 2);
}

TEST(AnimationCurve, ReadsEveryFormContentWrites) {
    struct Form {
        const char* yaml;
        float time;
        float value;
    };
    // In the third form the linear slope is 4 / 2 = 2, which gives 1 at 0.5. The last two show
    // that before sets one side only: -0.25 loops round to 0.75, while 1.5 is still clamped to the
    // end value 1.
    const Form forms[] = {
        {"easeOut", 0.5f, 0.75f},
        {"[[0, 0, 0, 0], [2, 4, 0, 0]]", 1, 2},
        {"[[0, 0, linear, linear], [2, 4, linear, linear]]", 0.5f, 1},
        {"[[0, 1, 0, constant], [1, 3, 0, 0]]", 0.9f, 1},
        {"[[0, 1, flat, flat], [1, 3, flat, flat]]", 0.5f, 2},
        {"{keys: linear, wrap: loop}", 1.25f, 0.25f},
        {"{keys: [[0, 0, 1, 1], [1, 1, 1, 1]], after: pingPong}", 1.25f, 0.75f},
        {"{keys: linear, before: loop}", -0.25f, 0.75f},
        {"{keys: linear, before: loop}", 1.5f, 1},
    };
    for (const Form& form : forms) EXPECT_NEAR(ReadCurve(form.yaml).Evaluate(form.time), form.value, Near) << form.yaml;
}

TEST(AnimationCurve, ABadCurveIsAContentErrorNamingItsLine) {
    // The last message is only a beginning, so that entry fixes the file and line but not the
    // wording.
    const std::pair<const char*, const char*> bad[] = {
        {"wobble", "curve.yaml:1: 'wobble' is no curve preset"},
        {"[]", "curve.yaml:1: a curve has a list of keys"},
        {"[[0, 0, 1]]", "curve.yaml:1: a key is [time, value] or [time, value, in, out]"},
        {"[[1, 0], [0, 1]]", "curve.yaml:1: a key at 0 s comes after one at 1 s"},
        {"{keys: linear, wrap: around}", "curve.yaml:1: 'around' is no wrap mode"},
        {"{keys: linear, shape: round}", "curve.yaml:1: a curve has no 'shape'"},
        {"{wrap: loop}", "curve.yaml:1: a curve written as a map has `keys`"},
        {"[[0, zero]]", "curve.yaml:1:"},
    };
    for (const auto& [yaml, message] : bad) {
        try {
            ReadCurve(yaml);
            // Reached only when no error was thrown. Without it a bad curve that reads without
            // complaint would pass the test.
            ADD_FAILURE() << yaml << " was read";
        } catch (const ContentError& error) {
            // Compares the beginning, so that a message may go on with more detail.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace kelto
