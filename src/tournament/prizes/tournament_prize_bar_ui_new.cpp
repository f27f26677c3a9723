/*
 * Drives a bar that shows one stretch between two tier thresholds and animates it as season points
 * come in. InitFill sets the starting picture at once; after that, events start UpdateFill, which
 * plays one Segment per threshold crossed with a Pulse after each full one. oldPointAmount is the
 * shared cursor: it holds the amount on screen, and each step begins from it. UpdateFill does
 * nothing until InitFill has run, and the hold flag keeps a payout from moving the bar until the
 * counters resume.
 */
#include "tournament/prizes/tournament_prize_bar_ui_new.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "tournament/prizes/prize_bar_events.h"
#include "tournament/prizes/prize_tier_views.h"
#include "tournament/prizes/tournament_prize_manager.h"

namespace kelto {

KELTO_COMPONENT(TournamentPrizeBarUINew);

namespace {
constexpr const char* OldPrizeAmount = "oldPrizeAmount";
}  // namespace

void TournamentPrizeBarUINew::Describe(Type<TournamentPrizeBarUINew>& type) {
    type.Field("BarFill", &TournamentPrizeBarUINew::BarFill, Required)
        .Field("PrizePointsText", &TournamentPrizeBarUINew::PrizePointsText, Required)
        .Field("TierCurrentText", &TournamentPrizeBarUINew::TierCurrentText)
        .Field("TierNextText", &TournamentPrizeBarUINew::TierNextText)
        .Field("SimpleBounce", &TournamentPrizeBarUINew::SimpleBounce)
        .Field("BarFilledAnimationCurve", &TournamentPrizeBarUINew::BarFilledAnimationCurve)
        .Field("PrizeManager", &TournamentPrizeBarUINew::PrizeManager)
        .Field("ProgressBar", &TournamentPrizeBarUINew::ProgressBar)
        .Operation("OnClick", &TournamentPrizeBarUINew::OnClick);
}

// Thresholds must ascend, since the first one above the points wins. With tiers at 100, 300 and
// 600, 150 points give 300, exactly 300 give 600, and 700 give 600 again.
int TournamentPrizeBarUINew::GetNextSeasonPrizePoints(const std::vector<TournamentPrizeTier>* tiers, int points) {
    if (!tiers || tiers->empty()) return 0;
    for (const TournamentPrizeTier& tier : *tiers)
        if (tier.RequiredPoints() > points) return tier.RequiredPoints();
    return tiers->back().RequiredPoints();
}

int TournamentPrizeBarUINew::GetCurrentTier(const std::vector<TournamentPrizeTier>* tiers, int points) {
    int count = 0;
    if (tiers)
        for (const TournamentPrizeTier& tier : *tiers) {
            // Stopping here relies on ascending thresholds too; one met exactly counts as reached,
            // so 300 points on tiers 100, 300 and 600 give 2.
            if (tier.RequiredPoints() > points) break;
            ++count;
        }
    return count;
}

void TournamentPrizeBarUINew::OnStart() {
    InitFill();
    TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
    // The row starts from the season's real points, while InitFill may show an older remembered
    // amount.
    if (PrizeUIManagerNew* row = PrizeManager.Get(); row && prizes)
        row->InitializeState(prizes->GetPrizePoints(), prizes->GetPrizeTiers());
}

void TournamentPrizeBarUINew::OnEnable() {
    if (_observing) return;
    ObservePrizeBarEvents(*this, true);
    _observing = true;
}

void TournamentPrizeBarUINew::OnDisable() {
    if (!_observing) return;
    ObservePrizeBarEvents(*this, false);
    _observing = false;
}

float TournamentPrizeBarUINew::FillRatio() const {
    const SceneObject* fill = BarFill.Get();
    return fill ? fill->LocalScale().x : 0;
}

void TournamentPrizeBarUINew::SetFill(float ratio) {
    if (SceneObject* fill = BarFill.Get()) {
        Vec3 scale = fill->LocalScale();
        scale.x = ratio;
        fill->SetLocalScale(scale);
    }
}

void TournamentPrizeBarUINew::InitFill() {
    isInit = true;
    TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!prizes || !game) return;
    int a = prizes->GetPrizePoints();
    // Zero or less counts as nothing remembered. LeagueManager writes this key before it pays a
    // round, so a bar set up afterwards starts at the amount before the payout and can animate the
    // difference.
    if (const int remembered = game->GetInt(OldPrizeAmount); remembered > 0) a = remembered;
    // The segment is the shown amount's own: measured against the current points' segment, a remembered amount
    // from an earlier segment would fill below zero.
    const int b = prizes->GetLastPrizePoints(a);
    const int c = prizes->GetMaxPrizePoints();
    const int d = GetNextSeasonPrizePoints(prizes->GetPrizeTiers(), a);
    float fill = 1;
    // With tiers at 100, 300 and 600 and a maximum of 600, an amount of 150 lies between 100 and
    // 300: the text reads "50/200" and the fill is 0.25. Without a season table the maximum is -1,
    // so the plain amount is shown.
    if (a < c) {
        if (Text* text = PrizePointsText.Get()) text->text = std::to_string(a - b) + "/" + std::to_string(d - b);
        if (Text* text = TierCurrentText.Get()) text->text = std::to_string(prizes->GetCurrentTierNumber(a));
        if (Text* text = TierNextText.Get()) text->text = std::to_string(prizes->GetNextTierNumber(a));
        fill = d > b ? static_cast<float>(a - b) / static_cast<float>(d - b) : 1.f;
    } else {
        if (Text* text = PrizePointsText.Get()) text->text = std::to_string(a);
        if (Text* text = TierCurrentText.Get()) text->text.clear();
        if (Text* text = TierNextText.Get()) text->text.clear();
    }
    SetFill(fill);
    oldPointAmount = a;
}

void TournamentPrizeBarUINew::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoEvents::HoldCounters)) {
        holdCounters = true;
        return;
    }
    if (event.EventName == EnumName(NBKeltoEvents::ResumeCounters)) {
        holdCounters = false;
        Start(UpdateFill());
        return;
    }
    // An event that comes while held is dropped without loss, because UpdateFill compares totals
    // and the one started on resume covers everything missed.
    if (!holdCounters) Start(UpdateFill());
}

Routine TournamentPrizeBarUINew::UpdateFill() {
    if (!isInit) co_return;
    TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!prizes || !game) co_return;
    const auto* tiers = prizes->GetPrizeTiers();
    int last = prizes->GetLastPrizePoints(oldPointAmount);
    const int P = prizes->GetPrizePoints();
    const int M = prizes->GetMaxPrizePoints();
    int gained = P - oldPointAmount;
    if (gained == 0 || !tiers) co_return;
    // The flag is static, so it outlives this bar: once the maximum was reached, later points only
    // count the number up.
    if (maxedOut) {
        co_await Start(Counter(oldPointAmount, P, 0.5f));
        oldPointAmount = P;
        co_return;
    }
    // old + gained stays equal to P from pass to pass, since one grows by what the other loses.
    // From 150 to 350 with tiers at 100, 300 and 600, the first pass fills 50 to 200 of 200, and
    // the second fills 0 to 50 of 300 and ends.
    for (;;) {
        const int old = oldPointAmount;
        const int n = GetNextSeasonPrizePoints(tiers, old);
        const int k = GetCurrentTier(tiers, old);
        if (old + gained >= n && old < M) {
            co_await Start(Segment(0.5f, old - last, n - last, n - last, k, k + 1));
            gained -= n - old;
            oldPointAmount = n;
            last = prizes->GetLastPrizePoints(n);
            // The row is told only once the segment is full, so a tier opens when the bar visibly
            // reaches it.
            if (PrizeUIManagerNew* row = PrizeManager.Get()) row->UpdateState(n);
            co_await Start(Pulse());
            continue;
        }
        if (old < M) {
            co_await Start(Segment(0.5f, old - last, old + gained - last, n - last, k, k + 1));
            oldPointAmount = P;
            game->SetInt(OldPrizeAmount, P);
            co_return;
        }
        // InitFill reads the remembered amount back, so P has to be stored before that call;
        // otherwise an older amount would be drawn.
        game->SetInt(OldPrizeAmount, P);
        maxedOut = true;
        InitFill();
        oldPointAmount = P;
        game->SetInt(OldPrizeAmount, P);
        co_return;
    }
}

Routine TournamentPrizeBarUINew::Segment(float seconds, int start, int end, int length, int tier, int nextTier) {
    // A length of zero would divide by zero, so the ratio then uses 1.
    const float L = length > 0 ? static_cast<float>(length) : 1.f;
    auto show = [&](float count, float ratio) {
        SetFill(ratio);
        if (Text* text = PrizePointsText.Get())
            text->text = std::to_string(static_cast<int>(count)) + "/" + std::to_string(length);
        if (Text* text = TierCurrentText.Get()) text->text = std::to_string(tier);
        if (Text* text = TierNextText.Get()) text->text = std::to_string(nextTier);
    };
    float t = 0;
    while (t < seconds) {
        t += Time::Delta();
        const float u = SimpleBounce.Evaluate(t / seconds);
        show(static_cast<float>(start) + static_cast<float>(end - start) * u,
             static_cast<float>(start) / L + (static_cast<float>(end) / L - static_cast<float>(start) / L) * u);
        co_await NextFrame();
    }
    // The frame steps seldom land exactly on the duration, so the exact end is written once more
    // after the loop.
    show(static_cast<float>(end), static_cast<float>(end) / L);
}

Routine TournamentPrizeBarUINew::Counter(int from, int to, float seconds) {
    float t = 0;
    while (t < seconds) {
        t += Time::Delta();
        if (Text* text = PrizePointsText.Get())
            text->text = std::to_string(static_cast<int>(
                static_cast<float>(from) + static_cast<float>(to - from) * SimpleBounce.Evaluate(t / seconds)));
        co_await NextFrame();
    }
    if (Text* text = PrizePointsText.Get()) text->text = std::to_string(to);
}

Routine TournamentPrizeBarUINew::Pulse() {
    SceneObject* bar = ProgressBar.Get();
    if (!bar) co_return;
    const Vec3 remembered = bar->LocalScale();
    float t = 0;
    while (t < 0.5f) {
        t += Time::Delta();
        const float v = BarFilledAnimationCurve.Evaluate(2 * t);
        // The offset is added to the scale found at the start, not to the current one, so it
        // doesn't pile up from frame to frame. The object is looked up again after each wait
        // because it may be gone by then.
        if ((bar = ProgressBar.Get())) bar->SetLocalScale({remembered.x + v, remembered.y + v, remembered.z});
        co_await NextFrame();
    }
    if ((bar = ProgressBar.Get())) bar->SetLocalScale(remembered);
}

// Only the stored result changes here; LeagueManager applies it in HandleLastMatchResult when its
// screen is next created.
void TournamentPrizeBarUINew::OnClick() {
    // A debug build's shortcut: a won match waiting for the bracket.
    if (!IsDebugBuild()) return;
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile())
        game->PlayerData().pendingTournamentMatchResult = 1;
}

}  // namespace kelto
