#pragma once
#include "ui/dialogs/dialog.h"

namespace kelto {

class LocalizedLabel;

/// The offer of a booster for a rewarded video. Yes asks the host for the video and the dialog stays open; once
/// the video is reported watched, the booster is asked to start (its manager then asks for its own video) and the
/// dialog closes. No, and the back key, decline and close.
template <class Self>
class BoosterDialog : public DialogOf<Self> {
public:
    using DescribedBase = Dialog;
    void OnBooleanButtonOnClick(bool value);
    void CloseDialogWithBackButton() override { OnBooleanButtonOnClick(false); }
    void DestroyDialog() override;
    bool ButtonValue() const { return buttonValue; }

protected:
    void SubscribeToButtons(bool subscribe);
    /// The video was watched: the booster if the answer was yes; then this dialog closes, if it still shows.
    void Success();
    void Offer();

    bool buttonValue = false;
    Ref<LocalizedLabel> Title, Description;
};

/// Makes a tournament round cheaper in energy for a while.
class BoosterEnergyDialog : public BoosterDialog<BoosterEnergyDialog> {
public:
    static void Describe(Type<BoosterEnergyDialog>& type);
    static constexpr const char* Source = "BoosterEnergy";
    void Show(int minutes);
    void BoosterEnergyDialog_Success() { Success(); }
};

/// Multiplies the prize points of tournament rounds for a while.
class BoosterPointsDialog : public BoosterDialog<BoosterPointsDialog> {
public:
    static void Describe(Type<BoosterPointsDialog>& type);
    static constexpr const char* Source = "BoosterPoints";
    void Show(int minutes);
    void BoosterPointsDialog_Success() { Success(); }
};

}  // namespace kelto
