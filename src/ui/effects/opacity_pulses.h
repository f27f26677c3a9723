#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Text;
class UiImage;

/// An image whose opacity swings between two bounds by a fixed step each frame.
class BlinkOpacity : public Component {
public:
    static void Describe(Type<BlinkOpacity>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float minOpacity = 0, maxOpacity = 1;
    float blinkSpeed = 0;  // opacity a frame
    Ref<UiImage> img;
    float opacity = 0;
};

/// A text's outline that shows, pulsing its opacity with a period of pi real seconds, while `Pulse` is on: the
/// energy counter's while the energy booster lasts.
class OutlinePulsing : public Component {
public:
    static void Describe(Type<OutlinePulsing>& type);

    bool Pulse() const { return _pulse; }
    void SetPulse(bool pulse) { _pulse = pulse; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> OutlineToPulse;
    bool _pulse = false;
    float _outlineWidth = 0;  // units: the outline as content gave it, shown while pulsing
    double _since = 0;        // real seconds at creation
};

}  // namespace kelto
