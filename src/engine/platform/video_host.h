#pragma once
#include <functional>
#include <memory>
#include <string>

namespace kelto {

/// Where rewarded videos would play. This platform has none to show, so its host answers "1" (watched) once, in
/// the frame after the request, at any time scale: a dialog that pays for a video must not be answered while it is
/// still asking.
class VideoHost {
public:
    virtual ~VideoHost() = default;
    /// Asks for a video; `answer` is called once, later, with "1" when it was watched and "0" when not.
    virtual void Request(std::string placement, std::function<void(const std::string& answer)> answer) = 0;
    /// Whether a video could be shown now.
    virtual bool IsReady() const = 0;
    /// Once a frame, from the engine's loop.
    virtual void Frame() = 0;

    /// The program's host; the one that answers watched unless another is set.
    static VideoHost& Current();
    static void Use(std::unique_ptr<VideoHost> host);
};

}  // namespace kelto
