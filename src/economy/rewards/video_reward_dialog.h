#pragma once
#include <functional>
#include <vector>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_buttons.h"

namespace kelto {

class Text;
class UiImage;

/// The reward offered after a commercial break's video: coins, and a ticket and energy while there is room for
/// them. Its claim button asks for one more video; the reward comes when the host reports it watched.
class VideoRewardDialog : public DialogOf<VideoRewardDialog> {
public:
    using ClickCloseDelegate = std::function<void()>;
    static void Describe(Type<VideoRewardDialog>& type);

    void Show(int coinAmount, int energyAmount);
    void Show(int coinAmount, int energyAmount, ClickCloseDelegate doAfterClick);
    /// Room below both the ticket cap and the energy cap.
    static bool WillGiveTickets();
    /// The claim button, and the back key.
    void OnClickedClose();
    void CloseDialogWithBackButton() override;
    /// The host reported the video watched: pays and closes.
    void VideoRewardDialog_Success();
    /// The picture of the first threshold at least the amount; the last one past them all; none without pictures.
    const std::string* GetSpriteForCoins(int coinAmount) const;

    static constexpr int GrantedCoins = 10;
    static constexpr int GrantedEnergy = 10;

protected:
    Routine GetShowRoutine() override;

private:
    Ref<SceneObject> content, contentGoldOnly, coinImage, ticketImage;
    Ref<Text> coinText, coinText2, energyText;
    std::vector<std::string> coinAmountSprites;
    std::vector<int> spriteCoinAmount;
    ClickCloseDelegate OnClickClose;
    bool _paid = false;
};

/// The reward dialog's claim button: it asks for the video instead of closing.
class ClaimVideoRewardButton : public CloseDialogButton {
public:
    using DescribedBase = CloseDialogButton;
    static void Describe(Type<ClaimVideoRewardButton>& type);
    void OnCloseDialogButtonOnClick() override;
};

}  // namespace kelto
