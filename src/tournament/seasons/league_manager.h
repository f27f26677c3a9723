#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"

namespace kelto {

class Template;
class RectTransform;
class SkinPreview;

/// The league's streak bar: one slot a round, gained up to the current round, the last slot the final's.
class WinStreakUIManager : public Component {
public:
    static void Describe(Type<WinStreakUIManager>& type);
    void Initialize(int current, int max);
    /// After a result: a won round fills its slot; a loss or a won final empties the bar and refills the round.
    void UpdateUI(int current, int max, bool won);
    int CurrentStreak() const { return currentStreak; }
    /// Whether the slot at a place shows as gained.
    bool SlotGained(int place) const;

private:
    Routine UpdateRoutine(int current, int max, bool won);
    Routine ClearStreak();
    Routine AnimatedRebuild(int current, int max);
    void PlaceSlot(int place, int max, bool gained);

    const Template* StreakTemplate = nullptr;
    const Template* StreakEmptyTemplate = nullptr;
    const Template* StreakFinalTemplate = nullptr;
    const Template* StreakFinalEmptyTemplate = nullptr;
    Ref<RectTransform> StreakContainer;
    int currentStreak = -1, maxStreaks = -1;
    bool isInit = false;
    int slotWidth = 20, slotHeight = 18;
};

/// A simpler tournament: up to five rounds in a row against named computer rivals, with the knockout's point rules
/// (without the booster) and a new rival after every result. It keeps its round and pending result in the same
/// profile fields as the knockout tournament. Nothing opens it: it runs where a scene carries it.
class LeagueManager : public Component, public INBEventObserver {
public:
    static void Describe(Type<LeagueManager>& type);
    /// False when no result was pending, else true; the result applied as the knockout tournament's rules say.
    bool HandleLastMatchResult();
    void OnClickPlay();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "LeagueManager"; }
    static int MaxRounds();
    // Where the two previews' stages lie, far from each other and from everything else.
    static constexpr float PlayerPreviewX = -200000, OpponentPreviewX = -100000;
    /// The player's character in the saved outfit, and the rival's in the rival's look.
    void ShowPlayerPreview();
    void ShowOpponentPreview();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DrawOpponent(bool tell);
    void ResetStreak();
    void StartRound();
    Routine UpdateStreakLater();

    Ref<WinStreakUIManager> streakUiManager;
    Ref<SkinPreview> p1PreviewWindow, p2PreviewWindow;
    bool tournamentWon = false;
    bool listenToPlayButton = false;
    bool _observing = false;
};

}  // namespace kelto
