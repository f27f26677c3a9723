#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class RectTransform;
class UiImage;

/// One reel of the slot machine: a column of pictures in a masked window that rolls downwards. Pictures enter at
/// the top from a queue of decorations; once the spin's time is up the final picture enters and the reel stops
/// when it reaches the window's middle. It runs on real time, so it also rolls in a paused match.
class Wheel : public Component {
public:
    static void Describe(Type<Wheel>& type);

    /// The pictures that enter next, in order; when the queue runs dry they repeat.
    void Decorate(std::vector<std::string> sprites);
    /// Rolls for at least `seconds`, then lands on `finalSprite`.
    void Spin(float seconds, std::string finalSprite);
    /// Shows `sprite` in the middle at once and stops.
    void ShowStill(const std::string& sprite);
    bool IsRunning() const { return _running; }
    /// Multiplies the rolling speed; 1 is the normal one.
    void SetSpeedMultiplier(float multiplier) { _multiplier = multiplier; }
    /// The picture now in the window's middle.
    std::string MiddleSprite() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Shift();
    void Place();
    int Middle() const { return static_cast<int>(images.size()) / 2; }

    Ref<RectTransform> strip;          // moves down by the roll's offset
    std::vector<Ref<UiImage>> images;  // top to bottom, one `pitch` apart
    float pitch = 30;                  // units between two pictures
    float picturesPerSecond = 14;      // rolling speed

    std::vector<std::string> _decorations;
    size_t _nextDecoration = 0;
    std::string _final;
    bool _running = false;
    bool _finalEntered = false;
    int _shiftsToStop = 0;
    float _timeLeft = 0;  // real seconds of rolling before the final picture enters
    float _offset = 0;    // units, 0 to pitch
    float _multiplier = 1;
};

}  // namespace kelto
