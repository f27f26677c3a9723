#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

class ParticleSystem;

/// The winner's stars: they burst in the winner's colour when a goal wins the match.
class VictoryStars : public Component {
public:
    static void Describe(Type<VictoryStars>& type);
    void Play(int player, int score, bool playerWon);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Sprite blueStarMat, redStarMat;  // the particles' picture for player 1 and for player 2
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace kelto
