#pragma once
#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;
class UiImage;

/// Pulses its sprite's opacity between `minAlpha` and opaque over `fadeDuration` game seconds each way.
class MaterialAlphaFade : public Component {
public:
    static void Describe(Type<MaterialAlphaFade>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    float fadeDuration = 1;  // game seconds
    float minAlpha = 0;
    Ref<SpriteRenderer> _renderer;
    float _alpha = 1;
};

enum class SpriteFadeMode { PingPong = 0, FadeOut = 1 };

/// A sprite that pulses its opacity like `MaterialAlphaFade`, or, once set to fade out, waits and then fades from
/// the opacity it had to clear.
class SpriteRendererAlphaFade : public Component {
public:
    using Mode = SpriteFadeMode;
    static void Describe(Type<SpriteRendererAlphaFade>& type);

    Mode FadeMode() const { return _mode; }
    /// Fading out begins its wait now.
    void SetFadeMode(Mode mode);

private:
    void OnCreate() override;
    void OnFrame() override;

    float fadeDuration = 1;  // game seconds each way of a pulse
    float minAlpha = 0;
    float waitTime = 1;  // game seconds before a fade-out
    float fadeTime = 1;
    Mode _mode = Mode::PingPong;
    float _waitTimer = 0, _fadeTimer = 0, _startFadeTime = 1, _startAlpha = 1, _alpha = 1;
    Ref<SpriteRenderer> _renderer;
};

/// Cross-fades a copy of a picture out against the picture it copies, then removes its own object.
template <class Drawn>
class FadeDestroy : public Component {
public:
    /// `original` may be none; a time of none or less fades over 0.1 s.
    void StartFade(float fadetime, Drawn& img, Drawn* original);

private:
    void OnFrame() override;

    float _fadeTime = 1, _timeLeft = 0;
    bool _started = false;
    Ref<Drawn> img, orig;
};

/// `FadeDestroy` for images of the canvas.
class FadeImageDestroy : public FadeDestroy<UiImage> {
public:
    static void Describe(Type<FadeImageDestroy>& type);
};

/// `FadeDestroy` for sprites.
class FadeRendererDestroy : public FadeDestroy<SpriteRenderer> {
public:
    static void Describe(Type<FadeRendererDestroy>& type);
};

}  // namespace kelto
