#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// What the game scene's loader hands the match scene it makes. The match scene base takes it.
class MatchSceneSetup {
public:
    virtual ~MatchSceneSetup() = default;
    /// The helmet-hit effect's template, the speed of slow motion and the game seconds between rounds.
    virtual void SetUp(const std::string& helmetHitEffect, float slowmotionSpeed, float newRoundDelay) = 0;
};

/// The game scene's start: makes the object "SceneManager" with the match scene of the mode set up for it.
class Loader : public Component {
public:
    static void Describe(Type<Loader>& type);

    static constexpr const char* SCENE_MANAGER_NAME = "SceneManager";
    /// The match scene of the football family, by the name its description gives it.
    static constexpr const char* FootballSceneType = "FootballScene";

private:
    void OnCreate() override;

    std::string helmetHitEffect;  // a template
    float slowmotionSpeed = 0;
    float newRoundDelay = 3;  // game seconds
};

}  // namespace kelto
