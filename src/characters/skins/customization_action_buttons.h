#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "save/records/shared_records.h"

namespace kelto {

class Text;
enum class SkinUnlockType;

/// Tells how to get the set that the preview wears, or gets it: one button for each way of unlocking.
class CustomizationMenuActionButton : public Component {
public:
    static void Describe(Type<CustomizationMenuActionButton>& type);
    void OnClick();
    SkinUnlockType UnlockType() const { return _skinUnlockType; }
    /// The coins a set of the group costs.
    static int PriceOf(SkinGroups group);

    std::string CurrentSkinId;
    SkinGroups CurrentSkinGroup = SkinGroups::Helmet;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Buy();

    SkinUnlockType _skinUnlockType{};
};

/// The action area under the grid.
class CustomizationMenuActionButtonsController : public Component {
public:
    static void Describe(Type<CustomizationMenuActionButtonsController>& type);
    void Initialise();
    void ShowButton(SkinUnlockType unlockType, SkinGroups group, const std::string& setId);
    void HideActionButtons();

private:
    Ref<Text> _infoLabel, _directPurchaseText;
    std::vector<Ref<CustomizationMenuActionButton>> _actionButtons;
    Ref<CustomizationMenuActionButton> _activeButton;
};

}  // namespace kelto
