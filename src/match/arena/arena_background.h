#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match/scene/game_state_event.h"

namespace kelto {

class Camera;
class ChildOpacity;

/// The picture behind the play: layers that follow the camera at their own rate, a crowd that lights up at a goal
/// and dims at each new round, and the place of the big screen.
class ArenaBackground : public Component {
public:
    static void Describe(Type<ArenaBackground>& type);
    Vec3 GetScreenPosition() const;
    /// Where the big screen's picture stands; none on a backdrop without one.
    SceneObject* ScreenPlaceHolder() const { return screenPlaceHolder.Get(); }
    void SetCrowdAlpha(float alpha);

    static constexpr float DimCrowd = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void PlayerScored(int player, int score, bool playerWon);
    void GameStateChanged(GameStateEvent state);

    Ref<SceneObject> screenPlaceHolder;
    Ref<SceneObject> skyBoxChild;  // optional
    Ref<ChildOpacity> crowdOpacity;  // optional
    Ref<SceneObject> flyingScreen;  // optional
    Ref<Camera> _camera;
    bool followCamera = true;  // a race track's backdrop is laid out along the track instead
};

}  // namespace kelto
