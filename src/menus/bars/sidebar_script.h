#pragma once
#include <array>
#include <string>
#include <vector>

#include "menus/screens/menu_screen.h"

namespace kelto {

/// The older menu column: single player, settings, upgrades, the casino and missions. It is a screen of its own
/// that the handler never switches to; the store, the mascot and the casino call it. The first-time flow opens its
/// buttons one by one.
class SidebarScript : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<SidebarScript>& type);

    /// A side button, by the screen it opens.
    void OnClick(int menuType);
    /// False greys every button, for the casino's draw; true applies the flow's rules again.
    void ToggleSidebarInteractiveState(bool interactive);
    void UpdateOnBoarding();
    void ResetSelected();
    void Select(SceneObject* object);
    void SelectButton(Menus menu);
    void SetDirs(Menus menuFrom, Menus menuTo);
    void ShowPopUps();
    void HidePopUps();

    Menus SelectedMenu() const { return SelectedObjectMenu; }
    /// Whether the buttons 1P, settings, upgrade, casino and mission can be pressed, in that order.
    std::array<bool, 5> Pressable() const;
    std::pair<int, int> Dirs() const { return {exitDir, enterDir}; }

private:
    void OnStart() override;
    void OnFrame() override;
    SceneObject* ButtonOf(Menus menu) const;
    std::array<Ref<SceneObject>, 5> Buttons() const;

    Ref<SceneObject> Button1PSide, SettingsButton, UpgradeButton, CasinoButton, MissionButton;
    Ref<SceneObject> TutorialPopUpUpgrade, TutorialPopUpCasino, TutorialPopUpStart, TutorialPopUpMission;
    std::vector<std::string> ButtonSelectedSprites, ButtonUnselectedSprites;  // by screen id
    Menus SelectedObjectMenu = Menus::Null;
    Ref<SceneObject> SelectedObject;
    int exitDir = 0, enterDir = 0;  // nothing reads them
    int currentOnBoarding = -1;
};

}  // namespace kelto
