#pragma once

namespace kelto {

/// Adds to the content check that every car a skin dresses has an anchor for each part its skin groups put on: a
/// part with no anchor would be left off the car.
void AddSkinAnchorsToContentCheck();

}  // namespace kelto
