#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class Button;
class UiImage;

/// The settings screen's button for the game service: on this platform the achievements are kept on the machine,
/// and the button shows them with their state.
class GameCenterServicesButtonScript : public Component {
public:
    static void Describe(Type<GameCenterServicesButtonScript>& type);
    void OnClickGameCenterServices();

private:
    void OnStart() override;

    Ref<SceneObject> AndroidButton, IOSButton;
    Ref<Button> GameCenterServicesButton;
    Ref<UiImage> IOSTargetGraphic, AndroidTargetGraphic;
};

/// The face of that button: a turning mark while the game signs in, else the signed-out picture.
class AndroidAchievemntButtonScript : public Component {
public:
    static void Describe(Type<AndroidAchievemntButtonScript>& type);

private:
    void OnFrame() override;

    std::string offline, online, loading, iOSImage;
    Ref<SceneObject> loadingAnimationObject;
    Ref<UiImage> target;
};

}  // namespace kelto
