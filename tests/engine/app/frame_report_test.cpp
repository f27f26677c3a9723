#include "engine/app/frame_report.h"

#include <gtest/gtest.h>

#include <string>

namespace kelto {
namespace {

FrameTimes Steps(double draw, double other = 0) {
    FrameTimes steps;
    steps[FrameStep::Draw] = draw;
    steps[FrameStep::FrameHooks] = other;
    return steps;
}

// The line of the report that starts with `name` (after its indent).
std::string Line(const std::string& text, const std::string& name) {
    const size_t at = text.find("  " + name + " ");
    if (at == std::string::npos) return "";
    return text.substr(at, text.find('\n', at) - at);
}

// A load is followed by the frame after the one that asked for it; frames are kept by scene, with the median, the
// 99th percentile and the longest of each.
TEST(FrameReportTest, TellsTheLoadsNextFrameAndEachScenesFrames) {
    FrameReport report;
    report.AddLoad("Boot", 0.1, 0.004, false);  // before the first frame: the first frame follows it
    report.AddFrame("Boot", Steps(0.002), 0.001, 0.050, 1.f / 60, 0.15);
    for (int i = 0; i < 99; ++i) report.AddFrame("Boot", Steps(0.002), 0.001, 0.003, 1.f / 60, 0.2 + i / 60.0);
    report.AddLoad("Menu", 2.0, 0.014, true);  // asked inside a frame that is added next, so it is not its own
    report.AddFrame("Boot", Steps(0.002), 0.001, 0.020, 1.f / 60, 2.02);
    report.AddFrame("Menu", Steps(0.300, 0.001), 0.010, 0.311, 0.1, 2.33);
    for (int i = 0; i < 100; ++i) report.AddFrame("Menu", Steps(0.008, 0.001), 0.004, 0.013, 0.25, 2.4 + i);

    const std::string text = report.Text();
    EXPECT_EQ(Line(text, "Boot"), "  Boot                0.100      4.0     50.0     0.150  0.417  0.667  0.917  1.167");
    // The menu's first picture, whose frame ran 0.1 s of its clock, then a quarter second in each later frame.
    EXPECT_EQ(Line(text, "Menu"), "  Menu                2.000     14.0    311.0     2.330  2.400  3.400  4.400  5.400");
    EXPECT_NE(text.find("scene Boot: 101 frames"), std::string::npos);
    EXPECT_NE(text.find("scene Menu: 101 frames"), std::string::npos);
    const std::string menu = text.substr(text.find("scene Menu"));
    // 101 frames: the median and the 99th percentile (nearest rank: the 100th) are usual ones, the longest the first.
    EXPECT_EQ(Line(menu, "whole frame"), "  whole frame        13.000   13.000  311.000");
    EXPECT_EQ(Line(menu, "work"), "  work                9.000    9.000  301.000");
    EXPECT_EQ(Line(menu, "  draw"), "    draw              8.000    8.000  300.000");
    // No thread time was given, so none is told.
    EXPECT_EQ(text.find("thread CPU"), std::string::npos);
}

// The frame's thread's own CPU time, and the part of it spent while the picture was shown, are rows of their own.
TEST(FrameReportTest, TellsTheThreadsCpuTimeApartFromWaiting) {
    FrameReport report;
    for (int i = 0; i < 100; ++i)
        report.AddFrame("Game", Steps(0.006), 0.020, 0.030, 1.f / 60, i / 60.0, 0.002 + (i == 7 ? 0.01 : 0), 0.0005);
    const std::string text = report.Text();
    EXPECT_EQ(Line(text, "thread CPU"), "  thread CPU          2.000   12.000   12.000");
    EXPECT_EQ(Line(text, "  in picture"), "    in picture        0.500    0.500    0.500");
}

}  // namespace
}  // namespace kelto
