/*
 * Gathers timings while the program runs and turns them into text only when asked. Each frame
 * joins the latest stretch of its scene and is also offered to the loads still waiting for their
 * marks; the shared frame counter tells which frame follows which load. A load therefore has to be
 * added before the frame that follows it. Times are kept in seconds, and durations become
 * milliseconds only in the text.
 */
#include "engine/app/frame_report.h"

#include <fmt/format.h>

#include <algorithm>

namespace kelto {
namespace {

/// After a load the report tells when its first picture was shown and when each quarter second of game time since
/// had run, up to a second: a screen's show takes game time before it answers.
constexpr double MarkSeconds = 0.25;
// One mark for the first picture and four for the quarter seconds.
constexpr size_t MarksAfterLoad = 5;

/// The value below which `share` (0 to 1) of the values lie, nearest rank.
double Rank(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    // The product is cut to a whole index and held to the last one. For 0.5, four values give
    // index 2, the upper of the middle pair; for 0.99, a hundred values give index 99, which is
    // the maximum itself.
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    // This reorders the values, which is why they are taken as a copy.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string Row(const std::string& name, const std::vector<double>& seconds) {
    const double most = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
    return fmt::format("  {:<16}{:>9.3f}{:>9.3f}{:>9.3f}\n", name, Rank(seconds, 0.5) * 1000, Rank(seconds, 0.99) * 1000,
                       most * 1000);
}

}  // namespace

void FrameReport::AddLoad(const std::string& scene, double at, double loading, bool inFrame) {
    // A load asked for during frame 7 comes while `_frames` is still 7, so the first frame of the
    // new scene is 8.
    _loads.push_back({scene, at, loading, _frames + (inFrame ? 1 : 0)});
}

void FrameReport::AddFrame(const std::string& scene, const FrameTimes& steps, double present, double whole,
                           double gameSeconds, double shownAt, double threadCpu, double presentCpu) {
    for (Load& load : _loads) {
        if (load.frame == _frames) load.nextFrame = whole;
        // Loads whose frame is still to come wait; those with all their marks are done.
        if (load.frame > _frames || load.marks.size() >= MarksAfterLoad) continue;
        load.played += gameSeconds;
        if (load.frame == _frames) load.marks.push_back(shownAt);  // the first picture of the new scene
        // With one mark in, the next is due at 0.25 s, with two at 0.5 s. A long frame can pass
        // several, which then share its picture's time. The small allowance keeps rounding in the
        // summed seconds from delaying a mark by a frame.
        while (load.marks.size() < MarksAfterLoad && load.played >= MarkSeconds * load.marks.size() - 1e-6)
            load.marks.push_back(shownAt);
    }
    ++_frames;
    if (_scenes.empty() || _scenes.back().scene != scene) _scenes.push_back({scene});
    Frames& frames = _scenes.back();
    frames.steps.push_back(steps);
    frames.present.push_back(present);
    frames.whole.push_back(whole);
    // Unmeasured times are left out, so these lists may be shorter than the others and cannot be
    // matched to them by index.
    if (threadCpu >= 0) frames.threadCpu.push_back(threadCpu);
    if (presentCpu >= 0) frames.presentCpu.push_back(presentCpu);
}

std::string FrameReport::Text() const {
    std::string text = "scene loads: seconds since the start, the load's milliseconds and the next frame's; then the "
                       "seconds since the start of its first picture and of 0.25, 0.5, 0.75 and 1 s of game time\n";
    for (const Load& load : _loads) {
        // A load that no frame followed still holds -1 and shows as 0.
        text += fmt::format("  {:<16}{:>9.3f}{:>9.1f}{:>9.1f}   ", load.scene, load.at, load.loading * 1000,
                            std::max(0.0, load.nextFrame) * 1000);
        for (double mark : load.marks) text += fmt::format("{:>7.3f}", mark);
        text += "\n";
    }
    // A scene that came back later is summed with its earlier stretches.
    std::vector<std::string> names;
    for (const Frames& frames : _scenes)
        if (std::find(names.begin(), names.end(), frames.scene) == names.end()) names.push_back(frames.scene);
    for (const std::string& name : names) {
        std::vector<double> whole, present, work, threadCpu, presentCpu;
        std::vector<std::vector<double>> steps(FrameStepCount);
        for (const Frames& frames : _scenes) {
            if (frames.scene != name) continue;
            whole.insert(whole.end(), frames.whole.begin(), frames.whole.end());
            present.insert(present.end(), frames.present.begin(), frames.present.end());
            threadCpu.insert(threadCpu.end(), frames.threadCpu.begin(), frames.threadCpu.end());
            presentCpu.insert(presentCpu.end(), frames.presentCpu.begin(), frames.presentCpu.end());
            for (const FrameTimes& frame : frames.steps) {
                double sum = 0;
                for (size_t i = 0; i < FrameStepCount; ++i) {
                    steps[i].push_back(frame.seconds[i]);
                    sum += frame.seconds[i];
                }
                // Summed per frame, because the medians of the steps need not add up to the median
                // of their sum.
                work.push_back(sum);
            }
        }
        text += fmt::format("\nscene {}: {} frames, in milliseconds   median      p99      max\n", name, whole.size());
        text += Row("whole frame", whole);
        text += Row("work", work);
        text += Row("picture", present);
        for (size_t i = 0; i < FrameStepCount; ++i)
            text += Row(std::string("  ") + FrameStepName(static_cast<FrameStep>(i)), steps[i]);
        if (!threadCpu.empty()) text += Row("thread CPU", threadCpu);
        if (!presentCpu.empty()) text += Row("  in picture", presentCpu);
    }
    return text;
}

}  // namespace kelto
