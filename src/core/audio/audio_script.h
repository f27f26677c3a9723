#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Plays one of its effects now and then: at random intervals, or at an exact one.
class AudioScript : public Component {
public:
    static void Describe(Type<AudioScript>& type);
    /// The wait chosen before the next sound, in game seconds.
    float CurrentTime() const { return currentTime; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine SoundLoop();

    bool UseRandomTiming = true;
    float RandomTimeMinInSeconds = 5;
    float RandomTimeMaxInSeconds = 10;  // one more second is added to it
    float ExactTime = 0;
    std::vector<std::string> effectsToPlay;
    float currentTime = 0;
    bool doSounds = true;
};

}  // namespace kelto
