/*
 * Drives two HUD components by combining calls from outside with routines that run over many
 * frames. In KeltoHudScript, UpdateTime stores the time and the pulse flag, CheckStatus reads them
 * to show or fade the clock, and Pulse animates its size. HudUI takes its ticks from the scene's
 * events while enabled, or from its own Countdown routine, and both end in SuddenDeathTimerTick.
 * Its two flags, for mission use and for staying hidden, decide whether a tick may bring the timer
 * up. Text and object references are tested before use, so a layout may lack some of them.
 */
#include "match/ui/kelto_hud_script.h"

#include <fmt/format.h>

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/scene/base_scene.h"
#include "match/scene/game_state_event.h"

namespace kelto {

KELTO_COMPONENT(KeltoHudScript);
KELTO_COMPONENT(HudUI);

namespace {

constexpr float PulseBelow = 5;      // seconds left when the clock starts to pulse
constexpr float PulseGrowth = 1.2f;  // the clock's size at the start of a pulse
constexpr float PulseShrink = 0.4f;  // scale lost a second during a pulse
constexpr float FadeSpeed = 2;       // alpha lost a second: half a second to fade out

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void KeltoHudScript::Describe(Type<KeltoHudScript>& type) {
    type.Field("timeContainer", &KeltoHudScript::timeContainer)
        .Field("collectContainer", &KeltoHudScript::collectContainer)
        .Field("timeText", &KeltoHudScript::timeText)
        .Field("CollectCounter", &KeltoHudScript::CollectCounter)
        .Field("timeDescriptionText", &KeltoHudScript::timeDescriptionText)
        .Field("pauseText", &KeltoHudScript::pauseText)
        .Field("usePulse", &KeltoHudScript::usePulse)
        .Operation("ShowPauseText", &KeltoHudScript::ShowPauseText)
        .Operation("HidePauseText", &KeltoHudScript::HidePauseText)
        .Operation("Hide", &KeltoHudScript::Hide)
        .Operation("HideCollection", &KeltoHudScript::HideCollection);
}

// The scale set in the layout is read before the routines start, since Pulse returns the clock to
// it. The enlarged scale grows in x and y only: (1, 1, 1) gives (1.2, 1.2, 1).
void KeltoHudScript::OnStart() {
    if (timeText) startScale = currentScale = timeText->Owner().LocalScale();
    endScale = startScale * PulseGrowth;
    endScale.z = startScale.z;
    Start(CheckStatus());
    Start(Pulse());
}

// Text and outline fade together; otherwise the outline would stay visible around a vanished
// number.
void KeltoHudScript::SetAlpha(float alpha) {
    if (!timeText) return;
    timeText->color.a = alpha;
    timeText->outlineColor.a = alpha;
}

float KeltoHudScript::Alpha() const {
    return timeText ? timeText->color.a : 0;
}

void KeltoHudScript::UpdateTime(float value, bool timeDecreases) {
    // A new time takes back an earlier Hide: full alpha at once, while CheckStatus switches the
    // clock's objects on again at its next pass.
    if (hide) SetAlpha(1);
    hide = false;
    // -1 stands for no time received yet. The first call sets both rounded values alike, so it
    // doesn't count as a change of second.
    if (oldTime == -1) oldTime = std::round(value);
    // Rounded to the nearest second, so the step falls on the half: 4.6 counts as 5 and 4.4 as 4.
    // The text keeps one decimal and shows 4.26 as "4.3 s".
    newTime = std::round(value);
    time = value;
    if (timeText) timeText->SetText(fmt::format("{:.1f} s", value));
    if (timeDescriptionText)
        timeDescriptionText->SetText(LocalizationManager::Text(timeDecreases ? "time_left" : "time_elapsed"));
    if (value < PulseBelow && !pulse && usePulse) {
        if (timeText) timeText->Owner().SetLocalScale(endScale);
        pulse = true;
    } else {
        pulse = false;
    }
    if (value <= 0) pulse = false;
}

// Shows the clock while time is left and nobody has hidden it, and fades it out otherwise. After
// showing it the routine sleeps for half a second, so a fade can begin that much late. Clearing
// keepCheckingStatus ends the routine for good at its next test of the loop.
Routine KeltoHudScript::CheckStatus() {
    while (keepCheckingStatus) {
        if (time > 0 && !hide) {
            if (timeContainer) timeContainer->Owner().SetActive(true);
            if (timeText) timeText->Owner().SetActive(true);
            SetAlpha(1);
            co_await Seconds(0.5f);
        } else {
            // With a frame of 0.02 s the alpha loses 0.04, so a full clock is gone after about 25
            // frames. The lower bound keeps the last step from going below zero.
            SetAlpha(std::max(0.f, Alpha() - FadeSpeed * Time::Delta()));
        }
        co_await NextFrame();
    }
}

Routine KeltoHudScript::Pulse() {
    if (pulse) co_return;
    if (timeText) timeText->Owner().SetLocalScale(startScale);
    for (;;) {
        if (pulse) {
            // The size is held for a moment before the shrinking sets in.
            co_await Seconds(0.2f);
            // Shrinks until the rounded second changes or the pulse is called off. Half a second
            // of this takes a scale of 1.2 down to 1.0.
            while (pulse && newTime == oldTime) {
                const float shrink = PulseShrink * Time::Delta();
                currentScale = {currentScale.x - shrink, currentScale.y - shrink, currentScale.z - shrink};
                if (timeText) timeText->Owner().SetLocalScale(currentScale);
                co_await NextFrame();
            }
            // Takes over the new second and goes back to the enlarged size for the next pulse.
            // Going round without a wait is no endless loop, because both branches above and below
            // suspend the routine.
            oldTime = newTime;
            currentScale = endScale;
            continue;
        }
        if (timeText && !(timeText->Owner().LocalScale() == startScale)) timeText->Owner().SetLocalScale(startScale);
        co_await NextFrame();
    }
}

// CheckStatus has to be stopped here: with no time on the clock it would fade out the very text
// that now shows the distance. Nothing in this class sets the flag again.
void KeltoHudScript::UpdateScore(const std::string& score) {
    keepCheckingStatus = false;
    if (timeDescriptionText) timeDescriptionText->SetText(LocalizationManager::Text("score"));
    if (timeText) timeText->SetText(score + " m");
    if (timeContainer) timeContainer->Owner().SetActive(true);
}

// Shows the count against its goal, as in "3/10"; the overload below shows the bare count. Both
// switch the counter on again, so a call after HideCollection undoes it.
void KeltoHudScript::SetCollectionAmount(int cur, int max) {
    if (collectContainer) collectContainer->Owner().SetActive(true);
    if (CollectCounter) {
        CollectCounter->Owner().SetActive(true);
        CollectCounter->SetText(fmt::format("{}/{}", cur, max));
    }
}

void KeltoHudScript::SetCollectionAmount(int cur) {
    if (collectContainer) collectContainer->Owner().SetActive(true);
    if (CollectCounter) {
        CollectCounter->Owner().SetActive(true);
        CollectCounter->SetText(std::to_string(cur));
    }
}

void KeltoHudScript::HideCollection() {
    if (CollectCounter) CollectCounter->Owner().SetActive(false);
    if (collectContainer) collectContainer->Owner().SetActive(false);
}

// The flag is needed besides switching the objects off, as CheckStatus would otherwise turn the
// clock on again while time is left. The next UpdateTime clears it.
void KeltoHudScript::Hide() {
    hide = true;
    if (collectContainer) collectContainer->Owner().SetActive(false);
    if (timeContainer) timeContainer->Owner().SetActive(false);
}

void KeltoHudScript::ShowPauseText() {
    if (!pauseText) return;
    pauseText->SetActive(true);
    if (auto* text = pauseText->GetInChildren<Text>(true)) text->SetText(LocalizationManager::Text("paused"));
}

void KeltoHudScript::HidePauseText() {
    SetShown(pauseText.Get(), false);
}

// Puts the size back, so a pulse cut off halfway doesn't leave the clock at an odd scale when the
// HUD returns.
void KeltoHudScript::OnDisable() {
    pulse = false;
    if (timeText) {
        timeText->Owner().SetLocalScale(startScale);
        timeText->Owner().SetActive(false);
    }
    if (timeContainer) timeContainer->Owner().SetActive(false);
}

// The older HUD.

void HudUI::Describe(Type<HudUI>& type) {
    type.Field("suddenDeathTimer", &HudUI::suddenDeathTimer)
        .Field("mpCountdownTimer", &HudUI::mpCountdownTimer)
        .Field("pauseText", &HudUI::pauseText);
}

void HudUI::OnStart() {
    if (!suddenDeathTimer) return;
    suddenDeathTimerOriginalScale = suddenDeathTimer->Owner().LocalScale();
    suddenDeathTimer->color = Color::Bytes(0, 198, 88);
}

// Subscribes under this component's identity, which OnDisable uses to unsubscribe. This is also
// the one place where mission use of the timer is cleared.
void HudUI::OnEnable() {
    _timerUsedForMissions = false;
    BaseScene::SuddenDeathTimerTick.Add(*this, [this](int seconds) { SuddenDeathTimerTick(seconds); });
    BaseScene::GameStateChanged.Add(*this, [this](GameStateEvent state) { OnGameState(static_cast<int>(state)); });
}

void HudUI::OnDisable() {
    BaseScene::SuddenDeathTimerTick.Remove(*this);
    BaseScene::GameStateChanged.Remove(*this);
}

// What a tick does depends on its range: 6 and more hide the timer, 5 to 0 show the number with a
// beep, -1 shows the sudden-death text, -2 starts the shrinking, and anything lower is ignored.
// Once a mission has used the timer, these ticks are dropped until the HUD is enabled again.
void HudUI::SuddenDeathTimerTick(int secondsLeft) {
    if (_timerUsedForMissions || !suddenDeathTimer) return;
    SceneObject& timer = suddenDeathTimer->Owner();
    if (secondsLeft >= 6) {
        if (timer.ActiveSelf()) timer.SetActive(false);
        return;
    }
    if (secondsLeft < -2) return;
    if (!timer.ActiveSelf() && !_keepSuddenDeathTimerHidden) {
        timer.SetActive(true);
        // ScaleOut leaves the timer shrunk to nothing, so its size must be restored whenever it is
        // shown again.
        timer.SetLocalScale(suddenDeathTimerOriginalScale);
        if (IsDebugBuild())
            Log::Info(
                fmt::format("Orig Scale: {} {}", suddenDeathTimerOriginalScale.x, suddenDeathTimerOriginalScale.y));
    }
    if (secondsLeft == -2) {
        // A run still going is stopped first, or two of them would shrink the timer at double
        // speed.
        _scaleOut.Stop();
        _scaleOut = Start(ScaleOut());
    } else if (secondsLeft == -1) {
        suddenDeathTimer->SetText(LocalizationManager::Text("sudden_death"));
    } else {
        suddenDeathTimer->SetText(std::to_string(secondsLeft));
        if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("beep3", 0.3f, 1, 0, false);
    }
}

// Takes 0.05 off per frame, so a scale of 1 is gone after about 20 frames; the pace follows
// frames, not seconds.
Routine HudUI::ScaleOut() {
    while (suddenDeathTimer && suddenDeathTimer->Owner().LocalScale().x > 0) {
        const Vec3 scale = suddenDeathTimer->Owner().LocalScale();
        suddenDeathTimer->Owner().SetLocalScale({scale.x - 0.05f, scale.y - 0.05f, scale.z});
        co_await NextFrame();
    }
    if (suddenDeathTimer) suddenDeathTimer->Owner().SetActive(false);
    _scaleOut = {};
}

// The first call claims the timer for missions. A negative value hides it and keeps it hidden
// until a round or game starts.
void HudUI::MissionTimerTick(int secondsLeft) {
    _timerUsedForMissions = true;
    if (!suddenDeathTimer) return;
    SceneObject& timer = suddenDeathTimer->Owner();
    if (!timer.ActiveSelf() && !_keepSuddenDeathTimerHidden) timer.SetActive(true);
    if (secondsLeft < 0) {
        _keepSuddenDeathTimerHidden = true;
        timer.SetActive(false);
    }
    suddenDeathTimer->SetText(std::to_string(secondsLeft));
}

// A starting round or game only lifts the ban on showing the timer; the next tick brings it up.
// Every other event hides it and stops the local countdown, which would otherwise go on ticking.
void HudUI::OnGameState(int state) {
    const auto event = static_cast<GameStateEvent>(state);
    if (event == GameStateEvent::RoundStarted || event == GameStateEvent::GameStarted) {
        _keepSuddenDeathTimerHidden = false;
        return;
    }
    _keepSuddenDeathTimerHidden = true;
    if (suddenDeathTimer) suddenDeathTimer->Owner().SetActive(false);
    _suddenDeathCountdownRoutineClient.Stop();
}

// From 3 upwards the number is red, then orange at 2, yellow at 1, and green at 0, where the word
// for "go" replaces it. A negative value hides the countdown.
void HudUI::CountdownTick(int secondsLeft) {
    if (!mpCountdownTimer) return;
    if (secondsLeft < 0) {
        mpCountdownTimer->Owner().SetActive(false);
        return;
    }
    mpCountdownTimer->Owner().SetActive(true);
    mpCountdownTimer->color = secondsLeft >= 3   ? Color::Bytes(255, 52, 52)
                              : secondsLeft == 2 ? Color::Bytes(255, 152, 52)
                              : secondsLeft == 1 ? Color::Bytes(255, 248, 52)
                                                 : Color::Bytes(0, 198, 88);
    mpCountdownTimer->SetText(secondsLeft == 0 ? LocalizationManager::Text("go") : std::to_string(secondsLeft));
}

// Remembers what the timer showed, so that HidePauseText can restore it. The two calls belong in
// pairs: a second one here would record the paused look as the state to return to.
void HudUI::ShowPauseText() {
    if (suddenDeathTimer) {
        SceneObject& timer = suddenDeathTimer->Owner();
        // A timer that is shrinking away counts as hidden, so it won't come back after the pause.
        // This has to be read before the routine is stopped below.
        _activeBeforePause = timer.ActiveSelf() && !_scaleOut.Running();
        if (_activeBeforePause)
            _textBeforePause = suddenDeathTimer->text;
        else
            timer.SetActive(true);
        _scaleOut.Stop();
        timer.SetLocalScale(suddenDeathTimerOriginalScale);
    }
    if (pauseText) {
        pauseText->SetActive(true);
        if (auto* text = pauseText->GetInChildren<Text>(true)) text->SetText(LocalizationManager::Text("paused"));
    }
}

void HudUI::HidePauseText() {
    if (suddenDeathTimer) {
        if (_activeBeforePause) {
            suddenDeathTimer->Owner().SetLocalScale(suddenDeathTimerOriginalScale);
            suddenDeathTimer->SetText(_textBeforePause);
        } else {
            suddenDeathTimer->Owner().SetActive(false);
        }
    }
    SetShown(pauseText.Get(), false);
}

// Replaces a countdown still running, so two never tick the same timer.
void HudUI::StartSuddenDeathCountdown(int timer) {
    _suddenDeathCountdownRoutineClient.Stop();
    _suddenDeathCountdownRoutineClient = Start(Countdown(static_cast<float>(timer)));
}

Routine HudUI::Countdown(float timer) {
    // Starts one above the first value, so the first pass ticks at once: a timer of 5 gives 6 here
    // and 5 from the rounding below.
    int previous = static_cast<int>(timer + 1);
    while (timer > -5) {
        const int left = static_cast<int>(std::ceil(timer));
        // Ticks only when the whole number changes; a call per frame would beep on each one.
        if (left != previous) {
            SuddenDeathTimerTick(left);
            previous = left;
        }
        // Unscaled time keeps the countdown going while the game's time is stopped. Frames of a
        // second or more are not counted, so a long hitch doesn't skip numbers.
        if (Time::UnscaledDelta() < 1) timer -= Time::UnscaledDelta();
        co_await NextFrame();
    }
}

}  // namespace kelto
