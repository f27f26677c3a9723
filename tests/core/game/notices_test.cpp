/*
 * Checks how pending notices and content events turn into dialogs. A DialogQueue that records text
 * lines takes the place of the menus' queue, so order and wording can be compared directly.
 * MessageManager moves the notices from the profile into the current queue, while the grants
 * arrive as events and are handled over the following frames. There is one current queue at a
 * time, and with none set the notices must stay in the profile.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/data/content_observer.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/dialog_queue.h"
#include "core/game/message_manager.h"
#include "engine/base/log.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// The dialogs queued, one line each, and the OK handlers of the notices.
class RecordedDialogs : public DialogQueue {
public:
    // Registers itself as the current queue for its lifetime. The destructor sets none rather than
    // bringing back the menus' queue, so nothing can be shown after it is gone.
    RecordedDialogs() { SetCurrent(this); }
    ~RecordedDialogs() override { SetCurrent(nullptr); }

    std::vector<std::string> lines;
    std::vector<std::function<void()>> okHandlers;

    void Notice(NoticeLook look, const std::string& title, const std::string& text,
                std::function<void()> onOk) override {
        lines.push_back(fmt::format("notice {} {} / {}", static_cast<int>(look), title, text));
        // Kept so that a test can press OK on a chosen notice; the index matches the line's as
        // long as only notices are queued.
        okHandlers.push_back(std::move(onOk));
    }
    void CharacterPurchased(int carId) override { lines.push_back(fmt::format("character {}", carId)); }
    void LevelPurchased(int levelId) override { lines.push_back(fmt::format("level {}", levelId)); }
    void MaximumTicketsPurchased(int count) override { lines.push_back(fmt::format("tickets {}", count)); }
    void SkinGained(const std::string& car, const std::string& skin, const std::string& group) override {
        lines.push_back(fmt::format("skin {} {} {}", car, skin, group));
    }
    void UpgradePointGained(int car, int points) override { lines.push_back(fmt::format("points {} {}", car, points)); }
    void UpdateAvailable(const std::string& text) override { lines.push_back("update " + text); }
};

TEST(PendingNotices, AllAreQueuedInOrderOnceAndStayWhileNothingCanShowThem) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    auto& notices = game.PlayerData().pendingNotices;
    notices = std::vector<String>{String("new_season_started"), String("supersoccer_tournament_info_2")};
    MessageManager& messages = *MessageManager::Instance();

    // The menus' queue taken away: nothing can show the notices.
    DialogQueue::SetCurrent(nullptr);
    messages.CheckNotices();
    EXPECT_EQ(notices->size(), 2u);

    RecordedDialogs dialogs;
    // Clears any pending save, so that the request seen below must come from emptying the list.
    game.SaveGameNow();
    messages.CheckNotices();
    ASSERT_EQ(dialogs.lines.size(), 2u);
    EXPECT_EQ(dialogs.lines[0], "notice 0 Notice / A new season has started. Good luck!");
    EXPECT_EQ(dialogs.lines[1], "notice 1 Notice / The super-soccer tournament is open. Play it now!");
    EXPECT_TRUE(Log::TakeFaults().empty());
    EXPECT_TRUE(notices->empty());
    EXPECT_TRUE(game.SaveRequested());

    std::optional<int> navigatedTo;
    auto observer = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); }, [&](const NBEvent& e) { navigatedTo = std::any_cast<int>(e.EventObject); },
        NBKeltoEvents::Navigate);
    // Presses OK on the tournament notice, which sends a navigation event; frames have to run
    // before the observer receives it. The payload must hold an int, or the cast in the observer
    // throws.
    dialogs.okHandlers[1]();
    boot.RunUntil([&] { return navigatedTo.has_value(); }, 0.2);
    EXPECT_EQ(navigatedTo, 17);

    game.SaveGameNow();
    // With the list already empty there is neither a dialog nor a reason to save.
    messages.CheckNotices();
    EXPECT_EQ(dialogs.lines.size(), 2u);
    EXPECT_FALSE(game.SaveRequested());
}

TEST(ContentGained, EveryGrantQueuesItsDialogsInTheOrderOfTheEvents) {
    testing::GameBoot boot;
    boot.ToMenu();
    // Created after the boot, so that it takes over from the queue the menus use.
    RecordedDialogs dialogs;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Gained, 5);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Gained, 52);
    // The payload type belongs to the event: a plain id for a car or level, two strings for an
    // outfit (car and skin), two ints for points (car and amount).
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Outfit_Gained, std::array<std::string, 2>{"tank", "camo"});
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Upgrade_Points_Gained, std::array<int, 2>{3, 2});
    // Four events make six lines, because one outfit queues a dialog each for helmet, car and
    // effects. The car named tank appears there by its id, 6.
    boot.RunUntil([&] { return dialogs.lines.size() >= 6; }, 0.2);
    EXPECT_EQ(dialogs.lines, (std::vector<std::string>{"character 5", "level 52", "skin 6 camo Helmet",
                                                       "skin 6 camo Car", "skin 6 camo Effects", "points 3 2"}));
}

}  // namespace
}  // namespace kelto
