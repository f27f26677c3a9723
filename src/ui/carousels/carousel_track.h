#pragma once
#include <optional>

namespace kelto {

/// What a carousel's list is doing. Only the ring waits before a move.
enum class CarouselState { None, Sliding, CameraWaiting, CameraMoving, EnteringSpring, ReturningSpring };

/// The motion that both carousels share: one list position that a finger drags, that slides on and slows down after
/// a flick, springs back at the ends of a list that does not repeat, wraps by a turn in one that does, and eases to a
/// target. The carousels place their items from `position`; lengths are canvas units along the list, the flick
/// speed is measured in list units a frame and is at most `maxFlick`, which also sizes the overshoot at the ends.
///
/// Item i rests at `springLength + i * distance`.
class CarouselTrack {
public:
    CarouselTrack(float maxFlick, float springLength) : springLength(springLength), _maxFlick(maxFlick) {}

    /// After the item count, spacing or spring changed.
    void Measure(int itemCount);
    void SetSpringLength(float value);
    float TurnLength() const { return fullLength + distance; }
    float RestOf(int item) const { return springLength + distance * static_cast<float>(item); }
    /// The item nearest the centre, wrapped or clamped into the list whatever the position.
    int NearestItem(int itemCount, bool repeating) const;

    bool FingerDown() const { return _touch >= FirstTouch; }
    void Begin(int id, float coordinate);
    /// Follows the finger once it has travelled far enough, keeping the position within the ends.
    void Move(int id, float coordinate, bool repeating);
    enum class Release { Ignored, Flick, Still };
    /// The finger lifted: a flick slides on; a still finger leaves the snap to the carousel, which then calls
    /// `SpringIfPastEnd`.
    Release End(int id);
    /// A plain list pulled past an end springs back.
    void SpringIfPastEnd(bool repeating);
    void Cancel(int id);
    void CancelAll() { _touch = NoTouch; }
    /// Once a frame while a finger is down: one that stopped before lifting gives no flick.
    void IdleFinger();

    /// Keeps the position within the ends: a turn either way in a repeating list, a damped pull in a plain one.
    void ApplyEnds(bool repeating);
    /// An eased move by `length` over `time` seconds, ending on `end` (by default where the length leads).
    void StartMove(float length, float time, std::optional<float> end = std::nullopt);
    /// Steps a slide, a spring or an eased move; returns true when a slowing slide wants a snap to the current item.
    bool Step(float dt, bool repeating);

    float position = 30;
    float velocity = 0;  // the flick
    CarouselState state = CarouselState::None;
    float springLength;
    float distance = 70;
    float fullLength = 0;  // from the first item's rest to the last's
    float minPosition = 0, maxPosition = 0;

private:
    static constexpr int NoTouch = -2;
    static constexpr int FirstTouch = -1;  // the mouse; fingers count from 0
    static constexpr int IdleFrames = 6;
    static constexpr float StartDistance = 3;       // a finger must travel this far before the list follows
    static constexpr float PullForFullSpring = 200;  // units pulled past an end that show the whole spring
    static constexpr float SnapSpeed = 1;

    float _maxFlick;
    int _touch = NoTouch;
    bool _following = false;
    float _startCoordinate = 0, _startPosition = 0, _lastCoordinate = 0;
    int _moves = 0;
    bool _idleCounting = false;
    int _idleFrames = 0;
    float _moveFrom = 0, _moveLength = 0, _moveEnd = 0, _moveTime = 0, _moveElapsed = 0;
};

}  // namespace kelto
