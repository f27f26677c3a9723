#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "save/records/shared_records.h"

namespace kelto {

class CustomizationMenuActionButtonsController;
class SkinPartToggleButton;
class Template;
class Text;
enum class SkinUnlockType;

/// The working outfit of one character and side, and the large picture of the character wearing it.
class CustomSkinPreviewWindow : public Component {
public:
    static void Describe(Type<CustomSkinPreviewWindow>& type);
    void Initialise(CarID character, bool isPlayer1);
    /// Puts a set on the working outfit; the saved outfit follows only when the set is owned.
    void UpdatePreviewObject(SkinGroups group, const std::string& setId);
    void Release();
    const KeltoCustomOutfit& OutFit() const { return _outfit; }

private:
    void ShowOutfit();

    CarID _character{};
    bool _isPlayer1 = true;
    KeltoCustomOutfit _outfit;
    Ref<SceneObject> _previewImage;  // holds the picture's images
    float scale = 2;                 // of the car in the picture
};

/// The skin screen of one character and side: a tab per skin group, a two-column grid of the character's sets for
/// the group shown, the preview, and what it takes to get a set not owned. Choosing an owned set dresses the saved
/// outfit at once; choosing one not owned only dresses the preview.
class CustomSkinMenuController : public Component {
public:
    static void Describe(Type<CustomSkinMenuController>& type);

    /// One set of the grid.
    struct Thumbnail {
        std::string id;
        SkinGroups group{};
        SkinUnlockType unlockType{};
        bool owned = false;
    };

    void Initialize(CarID character, bool isPlayer1);
    void Release();
    void RefreshScrollView(SkinGroups group);
    void SetSkinPartToggleActive(int buttonIndex, SkinGroups group, const std::string& setId,
                                 SkinUnlockType unlockType);
    /// Shows another group; ignored while a change runs.
    void ChangeGroup(SkinGroups group, int toggleId);

    SkinGroups SkinGroup() const { return _currentSkinGroup; }
    bool CanChangeGroup() const { return _canChangeGroup; }
    CarID Character() const { return _character; }
    bool IsPlayer1() const { return _isPlayer1; }
    int ActiveSkinPartToggleButton() const { return _activeSkinPartToggleButton; }
    const std::vector<Thumbnail>& Thumbnails() const { return _thumbnails; }
    /// Sets owned first, each part by id.
    static void SortThumbnails(std::vector<Thumbnail>& thumbnails);

    Event<int> OnSkinGroupToggleOnClick;
    Event<int> OnSkinPartToggleButtonOnClick;

private:
    Routine GroupChange();
    void SetupSkinGroupToggles();

    bool _isPlayer1 = true;
    CarID _character{};
    const Template* _buttonPrefab = nullptr;
    Ref<SceneObject> _content;
    Ref<CustomSkinPreviewWindow> _preview;
    Ref<CustomizationMenuActionButtonsController> _actionButtonController;
    Ref<Text> _playerLabel;
    float thumbnailScale = 1.2f;  // of the car on a set button

    SkinGroups _currentSkinGroup = SkinGroups::Helmet;
    int _activeSkinGroupToggle = 0, _activeSkinPartToggleButton = 0;
    bool _canChangeGroup = true;
    std::vector<Thumbnail> _thumbnails;
    std::vector<Ref<SkinPartToggleButton>> _buttons;
};

}  // namespace kelto
