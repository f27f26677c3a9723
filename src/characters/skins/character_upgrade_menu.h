#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "menus/screens/menu_screen.h"
#include "menus/versus/car_scroll_view.h"
#include "save/serializable_dictionary.h"
#include "ui/dialogs/dialog.h"

namespace kelto {

class Button;
class CarBehavior;
class RectTransform;
class Text;
class UiImage;

/// The stats panel of the upgrade screen, shown for an owned character and hidden for a locked one.
class ShowHideUpgrade : public Component {
public:
    static void Describe(Type<ShowHideUpgrade>& type);
    void Show();
    void Hide();
    bool Shown() const { return shown; }

private:
    bool shown = false;
};

/// The bubble over a stat's half-way marker that shows the character wearing the skin part the stat unlocks.
class UpgradePopup : public Component {
public:
    static void Describe(Type<UpgradePopup>& type);
    /// Shows `thumbnail` over `target` for the preview `upgrade`; false when that preview was showing, which
    /// closes it (the caller then destroys the thumbnail).
    bool Initialize(SceneObject& target, SceneObject& thumbnail, const std::string& upgrade);
    void Flash();
    void Hide();
    const std::string& ShownUpgrade() const { return shownUpgrade; }

private:
    void OnDisable() override;
    static void Flash(SceneObject& object);

    Ref<SceneObject> thumbnail;
    Ref<SceneObject> holder;  // where the portrait goes
    std::string shownUpgrade;
};

/// The arrows of the plus buttons, fading in one after the other from the bottom and out again.
class UpgradeButtonAnimation : public Component {
public:
    static void Describe(Type<UpgradeButtonAnimation>& type);

private:
    void OnFrame() override;
    Ref<UiImage> arrowTop, arrowMid, arrowBottom;
    float fadeSpeed = 0.05f, waitTime = 0.3f, waitTimer = 0;
    bool fadeIn = true;
};

/// The character picker of the upgrade screen: every character's portrait, owned or not. Choosing one makes it the
/// active character; a locked one hides the stats and offers itself for coins.
class PortraitScrollView : public CarScrollView {
public:
    using DescribedBase = CarScrollView;
    static void Describe(Type<PortraitScrollView>& type);
    void Refresh() override;
    void BuyCurrent() override;
    /// The list position of a character, or the last position when the list lacks it.
    int IndexOf(int carId) const;

protected:
    void CreateList() override;
    SceneObject* CreateCell(int index) override;
    void ApplySelection(CarSelectionScrollViewItem& cell) override;
    bool WritesChoice() const override { return false; }
    int ListedCount() const override { return static_cast<int>(_cars.size()) - 1; }

private:
    Ref<Text> characterName;
    Ref<SceneObject> DirectBuy;
    Ref<ShowHideUpgrade> upgradePanel;
    bool _listed = false;
};

/// The character upgrade screen: the picker, three stat rows with their level, bar, half-way marker and plus
/// button, and the character's upgrade points. A point of that character raises one level; half-way up a stat the
/// character's upgraded skin part of that stat is unlocked and put on its outfits.
class CharacterUpgradeMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<CharacterUpgradeMenu>& type);

    enum class Stat { Mass = 0, Acceleration = 1, Handling = 2 };
    static constexpr int UpgradePhase = 13;
    static constexpr int FormulaKey = 4;  // the formula character, id 5, by its key

    void Show() override;
    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void WillExitMenu() override;

    void OnClickIncreseMass() { Raise(Stat::Mass); }
    void OnClickIncreseAccelertion() { Raise(Stat::Acceleration); }
    void OnClickIncreseHandling() { Raise(Stat::Handling); }
    void OnClickNextCharacter();
    void OnClickPreviousCharacter();
    void OpenPreview(Stat stat);
    void CloseUpgradePopup();

    int Level(Stat stat) const;
    int Maximum(Stat stat) const;
    /// The skin group a stat unlocks half-way.
    static const char* GroupOf(Stat stat);

private:
    struct Row {
        Ref<Text> level;
        Ref<RectTransform> bar, background, marker;
        Ref<Button> plus;
    };

    void OnEnable() override;
    void OnFrame() override;
    void InitCharacterData();
    void SetBarValues();
    void Raise(Stat stat);
    bool IncreaseStat(Stat stat);
    void UnlockUpgradedPart(Stat stat);
    void FlashMarkers(bool on);
    Routine SaveAfter();
    const CarBehavior* Template() const;
    float Value(Stat stat, int level) const;
    Row& RowOf(Stat stat);
    SerializableDictionary<int32_t, int32_t>& Levels(Stat stat);

    Ref<Text> massLevel, accelerationLevel, handlingLevel, points, titleText;
    Ref<RectTransform> massBar, velocityBar, handlingBar, massBgBar, velocityBgBar, handlingBgBar;
    Ref<RectTransform> massUpgradePoint, velocityUpgradePoint, handlingUpgradePoint;
    Ref<Button> plusMassButton, plusAccelerationButton, plusHandlingButton;
    Ref<ShowHideUpgrade> CharacterData;
    Ref<UpgradePopup> UpgradePopupScript;
    Ref<SceneObject> popUp;
    Ref<PortraitScrollView> scrollViewPortrait;
    float barUnit = 1.6f;  // units of bar a level, as the Part's widths count them

    std::vector<Row> rows;
    int _mass = 0, _acceleration = 0, _handling = 0;
    int selectedCharacterId = 0, startingCharacterId = 5;
    float SaveAfterThis = -1;
    bool saveInProgress = false, flashing = false, popUpActive = false;
};

/// Upgrade points gained: the character with the points' badge and how many.
class UpgradePointGainedDialog : public DialogOf<UpgradePointGainedDialog> {
public:
    static void Describe(Type<UpgradePointGainedDialog>& type);
    void Show(const std::array<int, 2>& arr);

protected:
    Routine ShowRoutine() override;

private:
    Ref<SceneObject> CarThumbnail;
    Ref<Button> _closeButton;
    Ref<Text> text;
};

}  // namespace kelto
