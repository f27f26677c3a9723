#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Text;
class UiImage;

/// The HUD of the ball games: the match clock (time left or played), the distance of a track, the counter of
/// collected items and the "paused" banner. The match scene feeds it each frame; the overlay shows the banner.
class KeltoHudScript : public Component {
public:
    static void Describe(Type<KeltoHudScript>& type);

    /// Seconds on the clock; `timeDecreases` says whether they are left or played. Under 5 s the clock pulses.
    void UpdateTime(float time, bool timeDecreases);
    /// A track's distance in metres; from then on the clock shows the distance and no longer fades.
    void UpdateScore(const std::string& score);
    void SetCollectionAmount(int cur, int max);
    void SetCollectionAmount(int cur);
    void Hide();
    void HideCollection();
    void ShowPauseText();
    void HidePauseText();

    bool usePulse = true;
    bool keepCheckingStatus = true;

    float ShownTime() const { return time; }
    bool Pulsing() const { return pulse; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine CheckStatus();
    Routine Pulse();
    void SetAlpha(float alpha);
    float Alpha() const;

    Ref<UiImage> timeContainer, collectContainer;
    Ref<Text> timeText, CollectCounter, timeDescriptionText;
    Ref<SceneObject> pauseText;
    Vec3 startScale{1, 1, 1}, endScale{1.2f, 1.2f, 1}, currentScale{1, 1, 1};
    bool pulse = false;
    float oldTime = -1, newTime = -1;
    float time = 0;
    bool hide = false;
};

/// The older HUD of the match: the sudden-death countdown that the match scene's timer ticks drive, the mission
/// timer, and a two-player start countdown.
class HudUI : public Component {
public:
    static void Describe(Type<HudUI>& type);

    void SuddenDeathTimerTick(int secondsLeft);
    void MissionTimerTick(int secondsLeft);
    void CountdownTick(int secondsLeft);
    void ShowPauseText();
    void HidePauseText();
    void StartSuddenDeathCountdown(int timer);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameState(int state);
    Routine ScaleOut();
    Routine Countdown(float timer);

    Ref<Text> suddenDeathTimer, mpCountdownTimer;
    Ref<SceneObject> pauseText;
    Vec3 suddenDeathTimerOriginalScale{1, 1, 1};
    bool _timerUsedForMissions = false;
    bool _keepSuddenDeathTimerHidden = false;
    RoutineHandle _scaleOut, _suddenDeathCountdownRoutineClient;
    bool _activeBeforePause = false;
    std::string _textBeforePause;
};

}  // namespace kelto
