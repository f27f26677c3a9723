#pragma once
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "tournament/prizes/season_tournament_prizes.h"

namespace kelto {

class PrizeUIManagerNew;
class Text;

/// The season's prize bar one segment at a time: from the last tier reached to the next, with the two tier numbers
/// and the points into the segment over its length ("50/300"). New points fill it segment by segment, each full
/// segment opening its tier on the slot row and pulsing the bar; at the season's maximum it shows the plain
/// amount. The amount last shown is kept in the profile ("oldPrizeAmount"), so the next screen starts from it.
class TournamentPrizeBarUINew : public Component, public INBEventObserver {
public:
    static void Describe(Type<TournamentPrizeBarUINew>& type);

    /// Shows the remembered amount, or the season's points, inside the remembered amount's own segment.
    void InitFill();
    void OnClick();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "TournamentPrizeBar"; }

    /// The first threshold above the points, else the last tier's (0 without tiers).
    static int GetNextSeasonPrizePoints(const std::vector<TournamentPrizeTier>* tiers, int points);
    /// How many leading tiers the points reach.
    static int GetCurrentTier(const std::vector<TournamentPrizeTier>* tiers, int points);

    int ShownAmount() const { return oldPointAmount; }
    float FillRatio() const;
    static bool MaxedOut() { return maxedOut; }
    static void ForgetMaxedOut() { maxedOut = false; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine UpdateFill();
    Routine Segment(float seconds, int start, int end, int length, int tier, int nextTier);
    Routine Counter(int from, int to, float seconds);
    Routine Pulse();
    void SetFill(float ratio);

    Ref<SceneObject> BarFill;
    Ref<Text> PrizePointsText, TierCurrentText, TierNextText;
    AnimationCurve SimpleBounce = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve BarFilledAnimationCurve = AnimationCurve::EaseInOut(0, 0, 1, 0);
    Ref<PrizeUIManagerNew> PrizeManager;  // the slot row, which opens each tier the bar reaches
    Ref<SceneObject> ProgressBar;
    int oldPointAmount = -1;
    bool isInit = false;
    bool holdCounters = false;
    bool _observing = false;
    static inline bool maxedOut = false;
};

}  // namespace kelto
