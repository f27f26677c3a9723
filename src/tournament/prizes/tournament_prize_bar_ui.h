#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "tournament/prizes/season_tournament_prizes.h"

namespace kelto {

class RectTransform;
class Template;
class Text;
class UiImage;

/// One tier's icon on the season's prize bar; it shows as gained once the tier is opened.
class TournamentPrizeUI : public Component {
public:
    static void Describe(Type<TournamentPrizeUI>& type);
    using OnClickTierPrize = std::function<void()>;

    int Points() const { return points; }
    void SetPoints(int value) { points = value; }
    void SetIcon(PrizeIcon icon, const std::string& customName);
    void SetOnClickEvent(OnClickTierPrize callback) { _onClickDel = std::move(callback); }
    UiImage* BG() const;
    void Gained();
    void Pending();
    void OnClick();
    bool IsGained() const { return _gained; }

private:
    Ref<SceneObject> GainedSlice, GainedSprite;
    Ref<UiImage> Icon, Background;
    int points = -1;
    OnClickTierPrize _onClickDel;
    bool _gained = false;
};

/// The row of tier icons along the bar.
class TournamentPrizeUIManager : public Component {
public:
    static void Describe(Type<TournamentPrizeUIManager>& type);
    /// `x` is the tier's place along the row, 0 at its start and 1 at its end.
    void CreatePrizeTier(PrizeIcon icon, bool big, int points, float x, TournamentPrizeUI::OnClickTierPrize callback,
                         const std::string& customIconName);
    /// Shows opened tiers as gained and opens the reached ones, each with a pop.
    void CheckPrizes();
    void TryToOpenPrizes() { CheckPrizes(); }
    const std::vector<Ref<TournamentPrizeUI>>& Prizes() const { return prizes; }

private:
    void OnDisable() override;
    const Template* TemplateBig = nullptr;
    const Template* TemplateSmall = nullptr;
    AnimationCurve PrizePopCurve = AnimationCurve::EaseInOut(0, 1.4f, 1, 1);
    std::vector<Ref<TournamentPrizeUI>> prizes;
    bool _made = false;
};

/// The season's prize bar on the tournament screen: filled by the season's points over its maximum, a counter,
/// and the tier icons along it. It holds still while the counters are held (a round's result being applied) and
/// then moves once to the new amount.
class TournamentPrizeBarUI : public Component, public INBEventObserver {
public:
    static void Describe(Type<TournamentPrizeBarUI>& type);
    void Initialize();
    void UpdateFill(float seconds);
    void OnClick();
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "TournamentPrizeBar"; }
    int ShownPoints() const { return oldPointAmount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    Routine ScaleTo(float from, float to, float seconds);
    Routine CountTo(int from, int to, float seconds, std::string suffix);

    Ref<TournamentPrizeUIManager> prizeUIManager;
    Ref<RectTransform> BarFill;
    Ref<Text> PrizePointsText;
    AnimationCurve SimpleBounce = AnimationCurve::EaseInOut(0, 0, 1, 1);
    int oldPointAmount = 0;
    bool holdCounters = false;
    bool _observing = false;
};

}  // namespace kelto
