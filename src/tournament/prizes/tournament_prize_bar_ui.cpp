/*
 * Shows the season's points as a filling bar with a counting number and a row of tier icons placed
 * along it. Initialize fills the bar, has TournamentPrizeUIManager make an icon per tier and then
 * lets CheckPrizes match them to the tier states held by TournamentPrizeManager. Later events
 * reach EventHappened, which refreshes the bar and the row unless the counters are on hold. The
 * bar listens only while enabled, and the row destroys its icons when disabled.
 */
#include "tournament/prizes/tournament_prize_bar_ui.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/utilities/debug.h"
#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tournament/bracket/tournament_dialogs.h"
#include "tournament/prizes/prize_bar_events.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(TournamentPrizeUI);
KELTO_COMPONENT(TournamentPrizeUIManager);
KELTO_COMPONENT(TournamentPrizeBarUI);

void TournamentPrizeUI::Describe(Type<TournamentPrizeUI>& type) {
    type.Field("GainedSlice", &TournamentPrizeUI::GainedSlice)
        .Field("GainedSprite", &TournamentPrizeUI::GainedSprite)
        .Field("Icon", &TournamentPrizeUI::Icon, Required)
        .Field("Background", &TournamentPrizeUI::Background, Required)
        .Operation("OnClick", &TournamentPrizeUI::OnClick);
}

// The custom name counts only for PrizeIcon::Custom; for other icons the enum's own name picks the
// picture.
void TournamentPrizeUI::SetIcon(PrizeIcon icon, const std::string& customName) {
    const std::string name = icon == PrizeIcon::Custom ? customName : std::string(EnumName(icon));
    if (UiImage* image = Icon.Get()) image->sprite = "tiers/" + name;
}

UiImage* TournamentPrizeUI::BG() const {
    return Background.Get();
}

// White restores the pictures' own colours, undoing the grey tint that Pending sets.
void TournamentPrizeUI::Gained() {
    _gained = true;
    if (UiImage* image = Icon.Get()) image->color = colors::White;
    if (UiImage* image = Background.Get()) image->color = colors::White;
    if (SceneObject* slice = GainedSlice.Get()) slice->SetActive(true);
    if (SceneObject* sprite = GainedSprite.Get()) sprite->SetActive(true);
}

// Changes only the tint: the gained slice and sprite are left as they are, so this does not take
// back a Gained.
void TournamentPrizeUI::Pending() {
    const Color grey{0.5f, 0.5f, 0.5f, 0.8f};
    if (UiImage* image = Icon.Get()) image->color = grey;
    if (UiImage* image = Background.Get()) image->color = grey;
}

void TournamentPrizeUI::OnClick() {
    if (_onClickDel) _onClickDel();
}

void TournamentPrizeUIManager::Describe(Type<TournamentPrizeUIManager>& type) {
    type.Field("TemplateBig", &TournamentPrizeUIManager::TemplateBig, Required)
        .Field("TemplateSmall", &TournamentPrizeUIManager::TemplateSmall, Required)
        .Field("PrizePopCurve", &TournamentPrizeUIManager::PrizePopCurve);
}

// x is the tier's share of the bar, from 0 at its left end to 1 at its right. A missing template,
// or a copy without a TournamentPrizeUI, adds nothing to the row's list.
void TournamentPrizeUIManager::CreatePrizeTier(PrizeIcon icon, bool big, int points, float x,
                                               TournamentPrizeUI::OnClickTierPrize callback,
                                               const std::string& customIconName) {
    _made = true;
    const Template* from = big ? TemplateBig : TemplateSmall;
    if (!from) return;
    SceneObject& copy = Assets::Instantiate(*from, {}, &Owner());
    copy.SetActive(true);
    auto* prize = copy.Get<TournamentPrizeUI>();
    if (!prize) return;
    prize->SetOnClickEvent(std::move(callback));
    prize->SetPoints(points);
    if (auto* rect = copy.Get<RectTransform>()) {
        // With both anchors on the same point the icon keeps its size and follows the bar's width:
        // x = 0.25 stays a quarter of the way along after a layout change.
        rect->anchorMin = rect->anchorMax = {x, 0.5f};
        rect->anchoredPosition = {0, 0};
    }
    prizes.emplace_back(prize);
    prize->SetIcon(icon, customIconName);
}

// Can be called repeatedly: an opened tier is just drawn as gained again, while a pending one is
// opened here and pops once. If OpenTier refuses, the icon keeps its look and is tried again at
// the next check.
void TournamentPrizeUIManager::CheckPrizes() {
    if (!_made) return;
    TournamentPrizeManager* manager = TournamentPrizeManager::Instance();
    if (!manager) return;
    for (const Ref<TournamentPrizeUI>& held : prizes) {
        TournamentPrizeUI* prize = held.Get();
        if (!prize) continue;
        switch (manager->GetTierState(prize->Points())) {
            case TournamentPrizeManager::TierState::Opened: prize->Gained(); break;
            case TournamentPrizeManager::TierState::Pending:
                if (manager->OpenTier(prize->Points())) {
                    prize->Gained();
                    if (UiImage* background = prize->BG()) {
                        // The curve is copied into the callback so that the running animation does
                        // not depend on this component still being there.
                        const AnimationCurve curve = PrizePopCurve;
                        NBBasicAnimations::SimpleTransformScaling(&background->Owner(), 0.5f,
                                                                  [curve](float t) { return curve.Evaluate(t); });
                    }
                }
                break;
            case TournamentPrizeManager::TierState::Unattained: break;
        }
    }
}

void TournamentPrizeUIManager::OnDisable() {
    for (const Ref<TournamentPrizeUI>& prize : prizes)
        if (TournamentPrizeUI* shown = prize.Get()) SceneObject::Destroy(shown->Owner());
    prizes.clear();
    // Makes CheckPrizes return early until CreatePrizeTier has filled the row again.
    _made = false;
}

void TournamentPrizeBarUI::Describe(Type<TournamentPrizeBarUI>& type) {
    type.Field("prizeUIManager", &TournamentPrizeBarUI::prizeUIManager, Required)
        .Field("BarFill", &TournamentPrizeBarUI::BarFill, Required)
        .Field("PrizePointsText", &TournamentPrizeBarUI::PrizePointsText, Required)
        .Field("SimpleBounce", &TournamentPrizeBarUI::SimpleBounce)
        .Operation("Initialize", &TournamentPrizeBarUI::Initialize)
        .Operation("OnClick", &TournamentPrizeBarUI::OnClick);
}

void TournamentPrizeBarUI::OnEnable() {
    // The flag keeps subscribing and unsubscribing in pairs, so the bar is not registered twice.
    if (_observing) return;
    ObservePrizeBarEvents(*this, true);
    _observing = true;
}

void TournamentPrizeBarUI::OnDisable() {
    if (!_observing) return;
    ObservePrizeBarEvents(*this, false);
    _observing = false;
}

void TournamentPrizeBarUI::Initialize() {
    UpdateFill(0.5f);
    TournamentPrizeManager* manager = TournamentPrizeManager::Instance();
    TournamentPrizeUIManager* row = prizeUIManager.Get();
    if (!manager || !row) return;
    // Placed by their share of the bar rather than its width, which the layout may not have set yet.
    const float max = static_cast<float>(manager->GetMaxPrizePoints());
    if (const auto* tiers = manager->GetPrizeTiers()) {
        for (const TournamentPrizeTier& tier : *tiers) {
            const int required = tier.RequiredPoints();
            // The click handler is kept by the icon and may run much later, so it holds a Ref it
            // can test rather than the raw row pointer; the manager is looked up afresh for the
            // same reason.
            Ref<TournamentPrizeUIManager> self(row);
            auto click = [required, self] {
                TournamentPrizeManager* prizes = TournamentPrizeManager::Instance();
                if (prizes && prizes->OpenTier(required)) {
                    if (self) self->CheckPrizes();
                } else {
                    Debug::Log("Not enough points...");
                }
            };
            row->CreatePrizeTier(tier.Icon(), tier.Icon() == PrizeIcon::Custom, required,
                                 max > 0 ? static_cast<float>(required) / max : 0, click, tier.CustomIconName());
        }
    }
    // Runs after the whole row exists, so tiers opened earlier show as gained at once and pending
    // ones are opened.
    row->CheckPrizes();
}

// Animates from what is shown now to the current points. The bar starts from its present scale,
// the number from the total of the previous update.
void TournamentPrizeBarUI::UpdateFill(float seconds) {
    const TournamentPrizeManager* manager = TournamentPrizeManager::Instance();
    if (!manager) return;
    const int p = const_cast<TournamentPrizeManager*>(manager)->GetPrizePoints();
    const float m = static_cast<float>(manager->GetMaxPrizePoints());
    RectTransform* fill = BarFill.Get();
    if (!fill) return;
    // 250 of 1000 points gives 0.25 and ends at "250/1000"; 1200 gives 1.2, so the bar stops at
    // full and the text is just "1200". A maximum of 0 takes that second branch through the value
    // 2, which avoids dividing by zero.
    const float r = m > 0 ? static_cast<float>(p) / m : 2.f;
    const float from = fill->Owner().LocalScale().x;
    if (r <= 1) {
        Start(ScaleTo(from, r, seconds));
        Start(CountTo(oldPointAmount, p, seconds, "/" + std::to_string(static_cast<int>(m))));
    } else {
        Start(ScaleTo(from, 1, seconds));
        Start(CountTo(oldPointAmount, p, seconds, ""));
    }
    oldPointAmount = p;
}

// Only x is changed; y and z are read back each frame and kept. The Ref is fetched again each time
// because the fill may be destroyed between frames.
Routine TournamentPrizeBarUI::ScaleTo(float from, float to, float seconds) {
    float t = 0;
    while (t < seconds) {
        t += Time::Delta();
        if (RectTransform* fill = BarFill.Get()) {
            Vec3 scale = fill->Owner().LocalScale();
            scale.x = from + (to - from) * SimpleBounce.Evaluate(t / seconds);
            fill->Owner().SetLocalScale(scale);
        }
        co_await NextFrame();
    }
    // Lands exactly on the target, since the last t / seconds can pass 1 and the curve need not
    // end at 1. With 0 seconds the loop, and its division, is skipped.
    if (RectTransform* fill = BarFill.Get()) {
        Vec3 scale = fill->Owner().LocalScale();
        scale.x = to;
        fill->Owner().SetLocalScale(scale);
    }
}

// The suffix is taken by value because the routine outlives the call that made the string. Going
// from 100 to 300, a curve value of 0.5 shows 200; fractions are cut off.
Routine TournamentPrizeBarUI::CountTo(int from, int to, float seconds, std::string suffix) {
    float t = 0;
    while (t < seconds) {
        t += Time::Delta();
        if (Text* text = PrizePointsText.Get())
            text->text =
                std::to_string(static_cast<int>(static_cast<float>(from) +
                                                static_cast<float>(to - from) * SimpleBounce.Evaluate(t / seconds))) +
                suffix;
        co_await NextFrame();
    }
    if (Text* text = PrizePointsText.Get()) text->text = std::to_string(to) + suffix;
}

// Events that arrive during a hold are dropped, not queued. Nothing is lost by that, as the
// Refresh on resuming reads the current total. The hold is a plain flag, so one ResumeCounters
// ends it however many HoldCounters came before.
void TournamentPrizeBarUI::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoEvents::HoldCounters)) {
        holdCounters = true;
        return;
    }
    if (event.EventName == EnumName(NBKeltoEvents::ResumeCounters)) {
        holdCounters = false;
        Refresh();
        return;
    }
    if (!holdCounters) Refresh();
}

void TournamentPrizeBarUI::Refresh() {
    UpdateFill(0.8f);
    if (TournamentPrizeUIManager* row = prizeUIManager.Get()) row->TryToOpenPrizes();
}

void TournamentPrizeBarUI::OnClick() {
    // A debug build's shortcut to a full season; the counters wait as they do behind a points dialog.
    if (!IsDebugBuild()) return;
    // Raised before the points change, so that the hold comes ahead of any event the new total
    // causes; the bar then catches up on ResumeCounters.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::HoldCounters);
    if (TournamentPrizeManager* manager = TournamentPrizeManager::Instance()) manager->UpdatePoints(1000);
}

}  // namespace kelto
