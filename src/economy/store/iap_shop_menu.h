#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "menus/screens/menu.h"
#include "menus/screens/menu_screen.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Button;
class IAPInfo;
class PackContentsLabel;
class RectTransform;
class Text;
class UiImage;

/// An entry of the scrolling shop list: the text shown while it stands in the middle, the countdown to the end of
/// its pack's offer, and, for an entry of a pack, the pack that a tap shows.
class IAPButtonHandler : public Component {
public:
    static void Describe(Type<IAPButtonHandler>& type);
    /// The largest part of a span in words ("2 days", "1 hour", "30 minutes"); nothing for a span of no whole second
    /// or a negative one.
    static std::string TimeLeftInStringFormat(DateTicks span);
    /// When the offer of this entry's pack ends, by the first of its flags that is set; nothing when none is.
    std::optional<DateTicks> OfferEnd() const;
    /// A tap: the list above shows the entry's pack.
    void Open();

    std::string flavorText;  // a text key
    Ref<Text> offerEndsInText;
    bool isStarterPack = false, isBasketballPack = false, isCharacterPack = false, isZenko = false;
    const IAPInfo* pack = nullptr;
    Ref<UiImage> picture;  // lent to the pack's dialog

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
    /// A tap on an entry, taken as `OnButtonClick` takes it: the entry's pack in its dialog.
    void OpenEntry(const IAPButtonHandler& entry);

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

    float _startX = 0;  // where the content stands when the list opens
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

/// A panel of the lighter menu framework, shown and closed by its own tweens, with nothing more to do than its base.
class IapShopMenu : public MenuOf<IapShopMenu> {
public:
    static void Describe(Type<IapShopMenu>& type);
};

/// One pack of the older list in a dialog: its name, picture and contents, and a buy button that closes the dialog
/// and asks for the pack (the answer is that nothing is for sale).
class IAPDialog : public DialogOf<IAPDialog> {
public:
    static void Describe(Type<IAPDialog>& type);
    /// `picture`: the sprite to show, none to keep the template's.
    void Show(const IAPInfo& pack, const std::string& picture);
    void OnClickBuy();
    const std::string& Location() const { return location; }

protected:
    Routine ShowRoutine() override;

private:
    void OnCreate() override;

    Ref<Text> _packName;
    Ref<UiImage> _picture;
    Ref<PackContentsLabel> _contents;
    Ref<Button> _buyButton, _closeButton;
    std::string location;
    std::string _sku;
};

}  // namespace kelto
