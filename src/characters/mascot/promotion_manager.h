#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/recording/replay_video.h"

namespace kelto {

class GameManager;
class IMenuScreen;

/// One promotion that the menu mascot may show in its speech bubble.
struct PromotionItem {
    int id = 0;
    std::vector<std::string> textKeys;
    std::vector<std::string> promotionItemDescriptionReplaceStrings;
    float textTime = 0;
    /// None: it may always show.
    std::function<bool()> canShow;
    std::function<void()> onShow;
    int maxViewCount = 0;           // 0: unlimited
    int minIndex = 0;               // promotions the player must have seen before this one
    int minShowDelay = 2;           // other promotions shown since this one was last
    float minTimeBetweenShows = 0;  // seconds of the game's clock
    int priority = 100;             // weight of the draw; above `WinsAtOnce` it wins at once
    std::optional<std::string> btn1TextKey, btn2TextKey;
    /// What the bubble's buttons do, given the screen that shows it; none: the button only closes the bubble.
    std::function<void(IMenuScreen&)> btn1Delegate, btn2Delegate;
    std::function<void()> btn3Delegate;
    bool dismissable = false;
    /// A gallery video to show, and the video once loaded: the bubble shows a loaded one's thumbnail and title.
    std::optional<ReplayVideoRequest> video;
    std::optional<ReplayVideo> loadedVideo;

    static constexpr int WinsAtOnce = 9999;
    static PromotionItem ItemWithAction(const std::function<void(PromotionItem&)>& fill);
    void OnShow() const;
};

/// The fixed table of promotions.
struct PromotionData {
    /// The id exempt from the delay between shows: the tickets reward of the onboarding.
    static constexpr int TicketsRewardId = 98;
    static const std::vector<PromotionItem>& PromotionItems();
};

/// Chooses the mascot's next promotion by the table's filters and a weighted draw, and records each show in the
/// profile.
class PromotionManager {
public:
    explicit PromotionManager(GameManager& game) : _game(game) {}
    /// The running game's promotions: one for each game manager, made at its first use. The game manager must
    /// have its profile.
    static PromotionManager& Of(GameManager& game);

    void SetupNextPromotionItem();
    bool IsNextPromotionItemAvailable() const { return _nextItem != nullptr; }
    /// Records the chosen item as shown and returns it; none when there is none.
    const PromotionItem* GetNextPromotionItem();
    void ConsumeNextPromotionItem() { _nextItem = nullptr; }
    /// Takes the mascot figure of the scene away, when one shows.
    void DismissPromotionItem();

private:
    bool Passes(const PromotionItem& item) const;

    GameManager& _game;
    const PromotionItem* _nextItem = nullptr;
};

}  // namespace kelto
