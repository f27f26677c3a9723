#pragma once
#include <vector>

#include "core/scenes/menu_ids.h"
#include "core/scenes/menu_initializable.h"
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"

namespace kelto {

class MenuHandler;
class RectTransform;

/// The row of tabs under the menu screens, one a screen. The tab of the screen that shows is wide and shows its
/// label; the others are narrow. During the first-time flow only the tab the player is led to can be pressed.
class NavigationBarScript : public MenuInitializable {
public:
    static void Describe(Type<NavigationBarScript>& type);

    /// One tab: its screen, the mask whose width shows its label, its button and the images it greys.
    struct NavigationButton {
        static void Describe(Type<NavigationButton>& type);
        Menus menu = Menus::Null;
        Ref<RectTransform> rectMask;
        Ref<SceneObject> button;
        std::vector<Ref<SceneObject>> Images;  // an image named "TextMask" is never greyed
    };

    /// The bar of the menus now showing; none outside them.
    static NavigationBarScript* Instance();
    Kind MenuKind() const override { return Kind::NavigationBar; }
    /// After the handler's: listens to the tabs and starts following the first-time flow.
    Routine Init() override;

    /// Selects the tab of `menu` (the first when `tab` is none) and, with `doTransition`, switches to its screen.
    void OnClick(Menus menu, int tab, bool doTransition);
    /// Follows the screen that shows: its tab is selected, and a screen without a tab of its own (the statistics,
    /// a sport's menu) leaves none selected, so that no tab looks like the screen it is not and every tab leads on.
    void Follow(Menus shown);
    static void Show();
    static void Hide();
    static void GoToMenu(Menus menu);
    SceneObject* GetMenu(Menus menu) const;
    void SetAllUninteractable();
    void SetAsInteractable(Menus menu);
    void SetAllInteractable();
    void SetAsTheOnlyInteractable(Menus menu);
    /// The tab selected now, or -1.
    int Selected() const { return SelectedObject; }
    const std::vector<NavigationButton>& Tabs() const { return menuButtons; }
    /// Whether a tab's button can be pressed.
    bool TabInteractable(int tab) const;

    static constexpr float TabHeight = 28;
    static constexpr uint32_t InterstitialMenus =
        0x12250;  // Casino, IAPShop, Settings, CharacterUpgrade, GameModesMenu

private:
    void OnEnable() override;
    void OnDestroy() override;
    void TabClicked(int tab);
    void Success(Menus menu);
    void Select(int tab, bool force);
    void Deselect();
    void SetButtonColor(int tab, bool selectButton);
    void MakeInteractable(int tab, bool interactable);
    void SetLabelShown(int tab, bool shown, float alpha);
    Routine CheckFTF();
    Routine Grow(int tab);
    Routine Shrink(int tab);
    bool IsStore(int tab) const { return menuButtons[tab].menu == Menus::IAPShop; }

    Ref<MenuHandler> handler;
    std::vector<NavigationButton> menuButtons;
    int SelectedObject = -1, DeselectedObject = -1;
    float AnimationTime = 0.25f;  // seconds of a tab's grow or shrink
    float maxSize = 80;           // width of a selected tab's label mask
    AnimationCurve BecomeBigCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve BecomeSmallCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Color UnselectedColor, SelectedColor, StoreUnselectedColor, StoreSelectedColor, InactiveBase, InactiveStore;
    int myGamePhase = -1;
    bool _listening = false;
};

}  // namespace kelto
