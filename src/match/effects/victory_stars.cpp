/*
 * Listens for goals while enabled and, when one wins the match, gives the particle system the
 * scoring player's sprite, starts it and plays a sparkle sound.
 */
#include "match/effects/victory_stars.h"

#include "core/audio/audio_manager.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/particle_system.h"
#include "match/scene/base_scene.h"

namespace kelto {

KELTO_COMPONENT(VictoryStars);

void VictoryStars::Describe(Type<VictoryStars>& type) {
    type.Field("blueStarMat", &VictoryStars::blueStarMat).Field("redStarMat", &VictoryStars::redStarMat);
}

void VictoryStars::OnCreate() {
    _particleSystem = Ref<ParticleSystem>(Get<ParticleSystem>());
}

void VictoryStars::OnEnable() {
    // The component itself is the key, so OnDisable can remove this handler without keeping the
    // lambda.
    BaseScene::PlayerScored.Add(*this, [this](int player, int score, bool won) { Play(player, score, won); });
}

void VictoryStars::OnDisable() {
    BaseScene::PlayerScored.Remove(*this);
}

void VictoryStars::Play(int player, int, bool playerWon) {
    if (!playerWon || !_particleSystem) return;
    // Any player number other than 1 gets the red sprite.
    _particleSystem->sprite = player == 1 ? blueStarMat : redStarMat;
    _particleSystem->Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("victory_sparkle", 1, 1, 0, false);
}

}  // namespace kelto
