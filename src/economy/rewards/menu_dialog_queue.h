#pragma once
#include "core/game/dialog_queue.h"
#include "engine/scene/component.h"

namespace kelto {

/// The dialog queue that the core's notices and content-gained events go through: it turns each into its dialog
/// of the dialog manager. It sits beside the manager and lives as long.
class MenuDialogQueue : public Component, public DialogQueue {
public:
    static void Describe(Type<MenuDialogQueue>& type);

    void Notice(NoticeLook look, const std::string& title, const std::string& text,
                std::function<void()> onOk) override;
    void CharacterPurchased(int carId) override;
    void LevelPurchased(int levelId) override;
    void MaximumTicketsPurchased(int maxTickets) override;
    void SkinGained(const std::string& carId, const std::string& skinId, const std::string& group) override;
    void UpgradePointGained(int carId, int points) override;
    void UpdateAvailable(const std::string& text) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace kelto
