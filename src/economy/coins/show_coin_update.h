#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Text;

/// The "+N" over a coin counter: it grows from its size to `maxSize` and fades out on the way.
class ShowCoinUpdate : public Component {
public:
    static void Describe(Type<ShowCoinUpdate>& type);

    /// Nothing for 0; a loss shows its bare number.
    void Show(int amount);
    /// Hidden at its own size.
    void Reset();

private:
    void OnCreate() override;
    Routine ShowCounter();
    void Apply(float size, float alpha);

    float maxSize = 2;
    float secondsToScaleSize = 2;  // game seconds to grow by one size
    float secondsToFade = 1;
    float startFadingAtSize = 1.5f;
    Ref<Text> _text;
    Color _color, _outlineColor;
    RoutineHandle _running;
};

}  // namespace kelto
