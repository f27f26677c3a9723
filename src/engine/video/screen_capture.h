#pragma once
#include <functional>

namespace kelto {

struct Image;

/// Films the window while on: after a frame is drawn, at most `framesPerSecond` times a second of real time, the
/// picture is scaled down on the graphics card to the size asked and read back, and handed on. Frames that are not
/// drawn (a match played out without a screen) give nothing.
namespace ScreenCapture {
void Start(int width, int height, int framesPerSecond, std::function<void(Image)> sink);
void Stop();
bool Running();
}  // namespace ScreenCapture

}  // namespace kelto
