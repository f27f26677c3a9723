#include "economy/rewards/video_reward_dialog.h"

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/tickets/ticket_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/ads/ostwin_adapter.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/elements/animated_element.h"

namespace kelto {

KELTO_COMPONENT(VideoRewardDialog);
KELTO_COMPONENT(ClaimVideoRewardButton);

void ClaimVideoRewardButton::Describe(Type<ClaimVideoRewardButton>&) {}

void ClaimVideoRewardButton::OnCloseDialogButtonOnClick() {
    if (auto* dialog = Owner().GetInParent<VideoRewardDialog>()) dialog->OnClickedClose();
}

void VideoRewardDialog::Describe(Type<VideoRewardDialog>& type) {
    type.Field("content", &VideoRewardDialog::content)
        .Field("contentGoldOnly", &VideoRewardDialog::contentGoldOnly)
        .Field("coinText", &VideoRewardDialog::coinText)
        .Field("coinText2", &VideoRewardDialog::coinText2)
        .Field("coinImage", &VideoRewardDialog::coinImage)
        .Field("ticketImage", &VideoRewardDialog::ticketImage)
        .Field("energyText", &VideoRewardDialog::energyText)
        .Field("coinAmountSprites", &VideoRewardDialog::coinAmountSprites)
        .Field("spriteCoinAmount", &VideoRewardDialog::spriteCoinAmount)
        .Operation("OnClickedClose", &VideoRewardDialog::OnClickedClose);
}

bool VideoRewardDialog::WillGiveTickets() {
    const TicketManager* tickets = TicketManager::Instance();
    const ResourceManager* resources = ResourceManager::Instance();
    return tickets && resources && !tickets->HasMaxTickets() && !resources->HasMaxEnergy();
}

void VideoRewardDialog::Show(int coinAmount, int energyAmount, ClickCloseDelegate doAfterClick) {
    OnClickClose = std::move(doAfterClick);
    Show(coinAmount, energyAmount);
}

void VideoRewardDialog::Show(int coinAmount, int energyAmount) {
    const bool full = WillGiveTickets();
    if (content) content->SetActive(full);
    if (contentGoldOnly) contentGoldOnly->SetActive(!full);
    if (full) {
        if (coinText) coinText->SetText("+" + std::to_string(coinAmount));
        if (energyText) energyText->SetText("+" + std::to_string(energyAmount));
    } else if (coinText2) {
        coinText2->SetText("+" + std::to_string(coinAmount));
    }
    Queue();
}

Routine VideoRewardDialog::GetShowRoutine() {
    std::vector<AnimatedElement*> items = GameManager::GetAllComponentRecursively<AnimatedElement>(Owner());
    // Only the items of the layout that shows come in.
    std::erase_if(items, [](AnimatedElement* item) {
        const SceneObject* parent = item->Owner().Parent();
        return parent && !parent->ActiveSelf();
    });
    for (AnimatedElement* item : items) item->Owner().SetActive(false);
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    if (_inAnimation) {
        Routine tween = _inAnimation->AnimationRoutine(Element(), 0, {});
        co_await tween;
    }
    std::vector<Ref<AnimatedElement>> refs(items.begin(), items.end());
    for (const Ref<AnimatedElement>& item : refs) {
        if (!item) continue;
        item->Owner().SetActive(true);
        if (std::optional<Routine> in = item->GetInAnimation(0)) co_await std::move(*in);
    }
}

void VideoRewardDialog::OnClickedClose() {
    // The dialog stays until the host reports the video; a second tap asks again.
    Ref<VideoRewardDialog> self(this);
    OstwinAdapter::ShowRewardVideoAd([self] {
        if (self) self->VideoRewardDialog_Success();
    });
}

void VideoRewardDialog::CloseDialogWithBackButton() {
    OnClickedClose();
}

void VideoRewardDialog::VideoRewardDialog_Success() {
    if (_paid) return;
    _paid = true;
    const bool tickets = WillGiveTickets();
    if (OnClickClose) {
        OnClickClose();
    } else if (DialogManager* dialogs = DialogManager::Instance()) {
        dialogs->CloseDialog();
    }
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    if (coinImage) CoinCountUpdater::CoinsAddedFrom(coinImage->Position());
    ResourceManager::AddCoins(GrantedCoins, "Interstitial");
    if (tickets) {
        if (ResourceManager* resources = ResourceManager::Instance())
            resources->GiveRawEnergy(GrantedEnergy, "Interstitial");
        // A reward must not wait for a later change to be kept: this asks for the save.
        ResourceManager::AddTickets(1, "Interstitial");
    }
}

const std::string* VideoRewardDialog::GetSpriteForCoins(int coinAmount) const {
    if (coinAmountSprites.empty() || coinAmountSprites.size() != spriteCoinAmount.size()) return nullptr;
    for (size_t i = 0; i < spriteCoinAmount.size(); ++i)
        if (spriteCoinAmount[i] >= coinAmount) return &coinAmountSprites[i];
    return &coinAmountSprites.back();
}

}  // namespace kelto
