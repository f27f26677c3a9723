/*
 * Moves and scales a coin icon, each frame working from values stored at the start and never from
 * the last frame's result, so no drift builds up. CoinAnimation offsets the icon from its stored
 * position while isAnimating is set, and CoinSize multiplies the stored size by a factor that
 * gains raise and time lowers.
 */
#include "economy/coins/coin_animation.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(CoinAnimation);
KELTO_COMPONENT(CoinSize);

void CoinAnimation::Describe(Type<CoinAnimation>& type) {
    type.Field("scaleEasing", &CoinAnimation::scaleEasing)
        .Field("shakeSpeed", &CoinAnimation::shakeSpeed)
        .Field("jumpSize", &CoinAnimation::jumpSize)
        .Field("shakeTime", &CoinAnimation::shakeTime)
        .Field("isAnimating", &CoinAnimation::isAnimating)
        .Operation("StartShaking", &CoinAnimation::StartShaking)
        .Operation("StopShaking", &CoinAnimation::StopShaking);
}

void CoinAnimation::OnCreate() {
    _defaultPosition = Owner().LocalPosition();
}

void CoinAnimation::StartShaking() {
    isAnimating = true;
    // Drops the stop still pending from an earlier call; otherwise a restart one second into a 2.5
    // second shake would end after 1.5 seconds more.
    CancelInvokes();
    Invoke(
        [self = Ref<CoinAnimation>(this)] {
            if (self) self->StopShaking();
        },
        shakeTime);
}

void CoinAnimation::SetShaking(bool shaking) {
    isAnimating = shaking;
    if (!shaking) Owner().SetLocalPosition(_defaultPosition);
}

void CoinAnimation::OnFrame() {
    if (!isAnimating) return;
    // The curve's value 1 means no hop: with a jumpSize of 50, a value of 1.2 lifts the icon 10
    // units and 0.8 lowers it by 10.
    const float hop = (scaleEasing.Evaluate(static_cast<float>(Time::Now()) * shakeSpeed) - 1) * jumpSize;
    Owner().SetLocalPosition({_defaultPosition.x, _defaultPosition.y + hop, _defaultPosition.z});
}

void CoinSize::Describe(Type<CoinSize>& type) {
    type.Field("minSize", &CoinSize::minSize)
        .Field("maxSize", &CoinSize::maxSize)
        .Field("sizeIncreasePerCoin", &CoinSize::sizeIncreasePerCoin)
        .Field("sizeDecreasePerSecond", &CoinSize::sizeDecreasePerSecond)
        .Operation("IncreaseSize", &CoinSize::IncreaseSize);
}

void CoinSize::OnStart() {
    if (const auto* rect = Get<RectTransform>()) _origSize = rect->sizeDelta;
}

// Adds without a limit; the next OnFrame clamps, so several coins within one frame may pass
// maxSize for a moment but are never drawn so large.
void CoinSize::IncreaseSize() {
    _size += sizeIncreasePerCoin;
}

void CoinSize::OnFrame() {
    _size = std::clamp(_size - sizeDecreasePerSecond * Time::UnscaledDelta(), minSize, maxSize);
    if (auto* rect = Get<RectTransform>()) rect->sizeDelta = {_origSize.x * _size, _origSize.y * _size};
}

}  // namespace kelto
