/*
 * Runs a loop that picks a wait, sleeps for it and has AudioManager play a random effect from the
 * list. The loop starts only if there are effects, and doSounds ends it.
 */
#include "core/audio/audio_script.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AudioScript);

void AudioScript::Describe(Type<AudioScript>& type) {
    type.Field("useRandomTiming", &AudioScript::UseRandomTiming)
        .Field("randomTimeMinInSeconds", &AudioScript::RandomTimeMinInSeconds)
        .Field("randomTimeMaxInSeconds", &AudioScript::RandomTimeMaxInSeconds)
        .Field("exactTime", &AudioScript::ExactTime)
        .Field("effectsToPlay", &AudioScript::effectsToPlay);
}

void AudioScript::OnStart() {
    if (!effectsToPlay.empty()) Start(SoundLoop());
}

void AudioScript::OnDestroy() {
    doSounds = false;
}

Routine AudioScript::SoundLoop() {
    for (;;) {
        // With the defaults 5 and 10 the random wait lies between 5 and 11 seconds.
        currentTime = UseRandomTiming ? Random::Range(RandomTimeMinInSeconds, RandomTimeMaxInSeconds + 1) : ExactTime;
        // Tested before each wait, not after it.
        if (!doSounds) co_return;
        co_await Seconds(currentTime);
        if (auto* audio = AudioManager::Instance()) audio->PlayRandomFXOneShot(effectsToPlay, 1, 1, 0);
    }
}

}  // namespace kelto
