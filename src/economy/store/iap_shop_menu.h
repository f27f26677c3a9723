#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "menus/screens/menu_screen.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Button;
class RectTransform;
class Text;

/// An entry of the scrolling shop list: the text shown while it stands in the middle, and the countdown to the end
/// of its pack's offer.
class IAPButtonHandler : public Component {
public:
    static void Describe(Type<IAPButtonHandler>& type);
    /// The largest part of a span in words ("2 days", "1 hour", "30 minutes"); nothing for a span of no whole second
    /// or a negative one.
    static std::string TimeLeftInStringFormat(DateTicks span);
    /// When the offer of this entry's pack ends, by the first of its flags that is set; nothing when none is.
    std::optional<DateTicks> OfferEnd() const;

    std::string flavorText;
    Ref<Text> offerEndsInText;
    bool isStarterPack = false, isBasketballPack = false, isCharacterPack = false, isZenko = false;

private:
    void OnFrame() override;
};

/// The older shop list: entries scrolled sideways, the text of the one in the middle under them, a button for coins
/// from a video and a one-time reward for liking the game's page.
class IAPShopMenu : public Component {
public:
    static void Describe(Type<IAPShopMenu>& type);
    static constexpr float ButtonCooldown = 1;  // seconds of game time between two clicks the list takes

    void WatchAddClicked();
    /// Once a profile: 200 coins.
    void LikeOnFBClicked();
    /// Takes a click when a second has passed since the last one taken; true when it did.
    bool OnButtonClick(int entry);
    void MakeButtonsInteractable(bool interactable);

    Ref<SceneObject> scrollViewContent;
    Ref<RectTransform> contentRect;
    Ref<Text> descriptionText;
    Ref<SceneObject> _fbButton;
    Ref<Button> adButton;
    float normalItemWidth = 109, starterPackWidth = 226;
    bool menuEntered = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float _lastButtonClickTime = 0;
    bool _clickTaken = false;
};

/// The older store screen: on its first creation for a profile it starts the promotions of three packs; entering it
/// counts as the first-time flow's store visit, as the store screen's does.
class MainIAPMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<MainIAPMenu>& type);
    /// Each of the three promotions that has not started starts now, once a profile.
    static void StartPromotions();

    void WillEnterMenu() override;
    void WillExitMenu() override;
    void DidEnterMenu() override;

    Ref<SceneObject> CoinMeter, Drone1, Drone2, AnimateFromTop;

protected:
    void OnCreate() override;
    void OnDisable() override;
};

/// An animated menu of its own with nothing more to do than its base.
class IapShopMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<IapShopMenu>& type);
};

/// A dialog shown through the queue.
class IAPDialog : public DialogOf<IAPDialog> {
public:
    static void Describe(Type<IAPDialog>& type);
    void Show() { Queue(); }
};

}  // namespace kelto
