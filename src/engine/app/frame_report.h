#pragma once
#include <string>
#include <vector>

#include "engine/scene/frame_timing.h"

namespace kelto {

/// Where a run's frames went: each frame's steps, the wait for its picture and its whole length, kept by the scene
/// that was active, and each scene load; summed up as a small text report (medians, 99th percentiles, maxima).
class FrameReport {
public:
    /// `at` is seconds since the program started; `loading` the load's own seconds. `inFrame`: asked by a frame
    /// that has not been added yet, rather than before the first frame.
    void AddLoad(const std::string& scene, double at, double loading, bool inFrame);
    /// One frame of the active `scene`: its steps, the seconds it waited for the picture to be shown, the whole frame
    /// from its start to the picture, the seconds its clock stepped (unscaled), and when its picture was shown, in seconds since
    /// the program started.
    /// `threadCpu` is the CPU time the frame's thread spent on it, and `presentCpu` the part of it spent while the
    /// picture was shown: waiting does not count, so they tell the game's work from waiting on the GPU (or on a
    /// rasteriser's threads). Negative when not measured.
    void AddFrame(const std::string& scene, const FrameTimes& steps, double present, double whole, double gameSeconds,
                  double shownAt, double threadCpu = -1, double presentCpu = -1);
    std::string Text() const;

private:
    struct Load {
        std::string scene;
        double at = 0, loading = 0;
        size_t frame = 0;       // the index of the frame that follows it, which runs the new scene's OnStart
        double nextFrame = -1;  // its seconds, once it has come
        double played = 0;      // game seconds run since the load
        std::vector<double> marks;  // when each quarter second of game time since the load had run
    };
    struct Frames {
        std::string scene;
        std::vector<FrameTimes> steps;
        std::vector<double> present, whole, threadCpu, presentCpu;
    };
    std::vector<Load> _loads;
    std::vector<Frames> _scenes;
    size_t _frames = 0;
};

}  // namespace kelto
