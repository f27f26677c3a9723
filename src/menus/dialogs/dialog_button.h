#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Which dialog a `DialogButton` opens.
enum class DialogType { CoinIAP = 1, Player1Customization = 2, GeneralSettings = 3, LanguageSettings = 4 };

/// Opens one of the menus' dialogs, chosen by its type.
class DialogButton : public Component {
public:
    static void Describe(Type<DialogButton>& type);
    void Open();

private:
    void OnEnable() override;
    void OnDisable() override;
    DialogType _dialogType = DialogType::GeneralSettings;
};

}  // namespace kelto
