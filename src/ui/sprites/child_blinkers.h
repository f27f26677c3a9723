#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;
class UiImage;

/// Shows the images of its object and children one at a time, each taking over from the last with a short
/// cross-fade every `blinkTime` game seconds.
class ChildBlinker : public Component {
public:
    static void Describe(Type<ChildBlinker>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float blinkTime = 0.1f;  // game seconds each
    float fadeTime = 0.02f;
    std::vector<Ref<UiImage>> _images;
    int _current = 0, _previous = 0;
    float _timer = 0;
};

/// `ChildBlinker` for sprites, at most `maxOpacity` opaque.
class ChildSpriteBlinker : public Component {
public:
    static void Describe(Type<ChildSpriteBlinker>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float blinkTime = 0.1f;
    float fadeTime = 0.02f;
    float maxOpacity = 1;
    std::vector<Ref<SpriteRenderer>> _sprites;
    int _current = 0, _previous = 0;
    float _timer = 0;
};

}  // namespace kelto
