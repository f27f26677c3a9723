/*
 * Restarts a one-second scale animation on its object whenever the match reports a point,
 * listening only while enabled.
 */
#include "tournament/koth/koth_jumping_score.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/scene/base_scene.h"

namespace kelto {

KELTO_COMPONENT(KothJumpingScore);

void KothJumpingScore::Describe(Type<KothJumpingScore>& type) {
    type.Field("scaleCurve", &KothJumpingScore::scaleCurve).Field("scaleSpeed", &KothJumpingScore::scaleSpeed);
}

void KothJumpingScore::OnEnable() {
    BaseScene::PlayerScored.Add(*this, [this](int player, int score, bool won) { DoOnScore(player, score, won); });
}

void KothJumpingScore::OnDisable() {
    BaseScene::PlayerScored.Remove(*this);
}

// Either player's point counts, as the arguments are ignored; a point during a running pop starts
// it again from zero.
void KothJumpingScore::DoOnScore(int, int, bool) {
    Owner().SetLocalScale({0, 0, 1});
    _timer = 0;
}

void KothJumpingScore::OnFrame() {
    // The timer starts at 1, so the label keeps its own scale until the first point.
    if (_timer >= 1) return;
    _timer += Time::Delta();
    if (_timer >= 1) return;
    const float scale = scaleCurve.Evaluate(_timer);
    Owner().SetLocalScale({scale, scale, 1});
}

}  // namespace kelto
