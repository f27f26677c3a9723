#pragma once
#include <functional>
#include <string>

#include "core/utilities/installed.h"

namespace kelto {

/// What the notices and the content-gained events need of the menus' dialog queue: each call queues one dialog, and
/// the queue shows them one after the other. The menus install theirs; while none is installed nothing can be shown.
class DialogQueue : public Installed<DialogQueue> {
public:
    /// The look of a pending notice's dialog.
    enum class NoticeLook { Plain, Season, ThemedSeason };

    virtual ~DialogQueue() = default;

    virtual void Notice(NoticeLook look, const std::string& title, const std::string& text,
                        std::function<void()> onOk) = 0;
    virtual void CharacterPurchased(int carId) = 0;
    virtual void LevelPurchased(int levelId) = 0;
    virtual void MaximumTicketsPurchased(int maxTickets) = 0;
    /// The character id in decimal, the skin-set id and the skin group's name.
    virtual void SkinGained(const std::string& carId, const std::string& skinId, const std::string& group) = 0;
    virtual void UpgradePointGained(int carId, int points) = 0;
    /// The store has a newer version: "2.19.0 → 2.20".
    virtual void UpdateAvailable(const std::string& text) = 0;
};

}  // namespace kelto
