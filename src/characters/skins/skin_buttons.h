#pragma once
#include <string>

#include "characters/skins/custom_skin_menu_controller.h"
#include "engine/scene/component.h"

namespace kelto {

class UiImage;

/// A tab of the skin screen: shows its group's sets when tapped, and looks pressed while its group shows.
class SkinGroupButton : public Component {
public:
    static void Describe(Type<SkinGroupButton>& type);
    void OnClick();
    void SetToggleId(int id);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int activeId);

    std::string _toggleUP, _toggleDown;
    Ref<CustomSkinMenuController> _customSkinScrollView;
    SkinGroups _skinGroupType = SkinGroups::Helmet;
    int _toggleID = 0;
};

/// A set of the grid: the character wearing it, a lock while it is not owned, and a pressed look while chosen.
class SkinPartToggleButton : public Component {
public:
    static void Describe(Type<SkinPartToggleButton>& type);
    void Initialise(int id, const CustomSkinMenuController::Thumbnail& thumbnail, CustomSkinMenuController& controller);
    void OnClick();
    /// Where the character's picture goes.
    SceneObject* Picture() const { return _picture.Get(); }
    bool Locked() const { return locked; }
    const std::string& SetId() const { return _thumbnail.id; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(int activeId);

    std::string _toggleUpSprite, _toggleDownSprite, _toggleLockedSpriteUp, _toggleLockedSpriteDown;
    Ref<SceneObject> Lock, _picture;
    Ref<CustomSkinMenuController> _customSkinMenuController;
    CustomSkinMenuController::Thumbnail _thumbnail;
    bool locked = false;
    int _toggleButtonID = 0;
};

}  // namespace kelto
