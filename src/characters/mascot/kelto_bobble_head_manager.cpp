/*
 * Presents the next promotion through the mascot: Setup takes it from the promotion manager, and
 * SetupSpeechBubble turns its id into a bubble, a button, a press action and a text. That work
 * happens with the bubble's object inactive; ShowBubble then opens it and sets the animator's
 * state. The promotion stays in pitem for later presses. The click methods open menu tabs or
 * links, log analytics and update the saved profile. Separate helpers place the figure on tablets
 * and dress it for the level's sport.
 */
#include "characters/mascot/kelto_bobble_head_manager.h"

#include "characters/mascot/promotion_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_label.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/platform/links.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

KELTO_COMPONENT(KeltoBobbleHeadManager);

void KeltoBobbleHeadManager::Describe(Type<KeltoBobbleHeadManager>& type) {
    type.Field("Graphics", &KeltoBobbleHeadManager::Graphics, Required)
        .Field("Bubble", &KeltoBobbleHeadManager::Bubble, Required)
        .Field("playMissionButton", &KeltoBobbleHeadManager::playMissionButton)
        .Field("Bubbles", &KeltoBobbleHeadManager::Bubbles)
        .Field("Buttons", &KeltoBobbleHeadManager::Buttons)
        .Operation("OnClickTrophy", &KeltoBobbleHeadManager::OnClickTrophy)
        .Operation("OnClickButton1", &KeltoBobbleHeadManager::OnClickButton1)
        .Operation("OnClickMission", &KeltoBobbleHeadManager::OnClickMission)
        .Operation("OnClickVelkoraCrossPromo", &KeltoBobbleHeadManager::OnClickVelkoraCrossPromo)
        .Operation("OnClickVelkoraARCrossPromo", &KeltoBobbleHeadManager::OnClickVelkoraARCrossPromo)
        .Operation("OnClickWhatsNewVideo", &KeltoBobbleHeadManager::OnClickWhatsNewVideo)
        .Operation("OnClickYoutubeVideo", &KeltoBobbleHeadManager::OnClickYoutubeVideo)
        .Operation("OnClickEveryPlayVideo", &KeltoBobbleHeadManager::OnClickEveryPlayVideo)
        .Operation("OnClickAddTickets", &KeltoBobbleHeadManager::OnClickAddTickets)
        .Operation("HideBubble", &KeltoBobbleHeadManager::HideBubble);
}

namespace {

using BubbleKind = KeltoBobbleHeadBubble::SpeechBubble;
using BubbleButton = KeltoBobbleHeadBubble::BubbleButton;

// These are matched against the id of the promotion in SetupSpeechBubble, so they have to agree
// with the ids in the promotion table. An id not listed here gets the plain bubble without a
// button.
constexpr int OnboardingTicketsId = 98, CrossPromoMissionId = 99, WhatsNewId = 100, MissionId = 101,
              SocialId = 102, CasinoId = 103, UpgradeId = 104, CrossPromoId = 105, YoutubeId = 106,
              EveryplayId = 107, CrossPromoARId = 108;
constexpr int OnboardingTickets = 5;
// Numeric values of Menus, cast in OpenTab; a change to that enum's numbering has to be followed
// here.
constexpr int StoreTab = 6, UpgradeTab = 13;

std::string Localized(const std::string& key, const std::vector<std::string>& replacements = {}) {
    // Falls back to the key itself when no localization manager exists, so a caller gets a string
    // in either case.
    const LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts || key.empty()) return key;  // no key: nothing to say there
    return replacements.empty() ? texts->GetString(key) : texts->GetFormattedString(key, replacements);
}

void SetTextOf(SceneObject* object, const std::string& text) {
    if (!object) return;
    // The label is disabled so that it does not compete with the text written here.
    if (auto* label = object->Get<LocalizedLabel>()) label->SetEnabled(false);
    if (auto* words = object->Get<Text>()) words->SetText(text);
}

// Null for an unset parent or an index past its last child; SetTextOf accepts that null, so calls
// can be nested without checks.
SceneObject* ChildAt(const Ref<SceneObject>& parent, size_t index) {
    if (!parent || parent->Children().size() <= index) return nullptr;
    return parent->Children()[index];
}

void SetPosition(const Ref<SceneObject>& object, Vec2 at) {
    if (!object) return;
    // A UI object is placed by its anchored position; one without a RectTransform is moved in
    // local space and keeps its depth.
    if (auto* rect = object->Get<RectTransform>()) {
        rect->anchoredPosition = at;
        return;
    }
    object->SetLocalPosition({at.x, at.y, object->LocalPosition().z});
}

// A menu screen's tab, by its id, as the side bar's buttons open them.
void OpenTab(int menu) {
    // Does nothing while no menu handler is in the world.
    if (auto* handler = World::FindObjectOfType<MenuHandler>()) handler->TransitionToNextScreen(static_cast<Menus>(menu));
}

}  // namespace

// Returns whether there was a promotion to prepare. On false, pitem and the bubble keep what they
// had. The item is consumed last, after the bubble has been built from it.
bool KeltoBobbleHeadManager::Setup() {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    PromotionManager& promotions = PromotionManager::Of(*game);
    promotions.SetupNextPromotionItem();
    if (!promotions.IsNextPromotionItemAvailable()) return false;
    pitem = promotions.GetNextPromotionItem();
    SetupSpeechBubble();
    promotions.ConsumeNextPromotionItem();
    return true;
}

// Buttons are shared between promotions: the daily challenge button serves the onboarding tickets
// and both mission promotions. The old handler is removed first, or one press would run the
// actions of earlier promotions too. A null action leaves the button without a handler of this
// object.
void KeltoBobbleHeadManager::Wire(Button* button, void (KeltoBobbleHeadManager::*action)()) {
    if (!button) return;
    button->onClick.Remove(*this);
    if (action) button->onClick.Add(*this, [this, action] { (this->*action)(); });
}

void KeltoBobbleHeadManager::SetupSpeechBubble() {
    // The bubble is rebuilt out of sight and stays inactive afterwards; ShowBubble(1) opens it.
    HideBubble();
    if (!pitem || !Bubble) return;
    KeltoBobbleHeadBubble& bubble = *Bubble;
    // A promotion may have no text keys, and calling front() on an empty list is undefined.
    const std::string firstKey = pitem->textKeys.empty() ? std::string() : pitem->textKeys.front();
    // The steps shared by the cases below. The bubble comes first because it also determines which
    // text SetupText writes to, so the cases set their text only after this. A kind without a
    // button gives a null that Wire ignores.
    auto show = [&](BubbleKind kind, BubbleButton button, void (KeltoBobbleHeadManager::*action)()) {
        SetBubble(kind);
        Wire(SetButton(button), action);
    };
    switch (pitem->id) {
        case OnboardingTicketsId: {
            // No SetupText here: the onboarding bubble does not become the target of that method,
            // which would write to another bubble's text.
            show(BubbleKind::Onboard, BubbleButton::DailyChallenge, &KeltoBobbleHeadManager::OnClickAddTickets);
            if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) {
                // Button, figure and bubble are highlighted together; OnClickAddTickets resets the
                // highlight once the tickets are taken.
                if (Button* button = bubble.ActiveButton()) arrows->Highlight(&button->Owner());
                arrows->Highlight(Graphics.Get());
                arrows->Highlight(&bubble.Owner());
            }
            break;
        }
        case CrossPromoMissionId:
            show(BubbleKind::CrossPromo, BubbleButton::DailyChallenge, &KeltoBobbleHeadManager::OnClickMission);
            // The false marks the value as a localization key, not as finished text.
            bubble.SetupText(firstKey, false);
            break;
        case WhatsNewId:
            show(BubbleKind::Normal, BubbleButton::Out, &KeltoBobbleHeadManager::OnClickWhatsNewVideo);
            bubble.SetupText(firstKey, false);
            break;
        case MissionId:
            show(BubbleKind::Normal, BubbleButton::DailyChallenge, &KeltoBobbleHeadManager::OnClickMission);
            bubble.SetupText(firstKey, false);
            break;
        case SocialId:
            // The social reward belongs to the classic main menu, which binds this button itself when it shows.
            show(BubbleKind::Normal, BubbleButton::Facebook, nullptr);
            bubble.SetupText(firstKey, false);
            break;
        case CasinoId:
            // Wire is called without an action but still removes this object's earlier handler, so
            // the Add below leaves exactly one.
            show(BubbleKind::Normal, BubbleButton::Casino, nullptr);
            if (Button* button = bubble.ActiveButton())
                button->onClick.Add(*this, [] {
                    // Set before the tab opens, so that code run by the transition already finds
                    // the flag.
                    if (GameManager* game = GameManager::Instance()) game->showPrizeInsteadOfShop = true;
                    OpenTab(StoreTab);
                });
            bubble.SetupText(firstKey, false);
            break;
        case UpgradeId:
            show(BubbleKind::Normal, BubbleButton::Upgrade, nullptr);
            if (Button* button = bubble.ActiveButton()) button->onClick.Add(*this, [] { OpenTab(UpgradeTab); });
            bubble.SetupText(firstKey, false);
            break;
        case CrossPromoId: {
            show(BubbleKind::CrossPromo, BubbleButton::CrossPromo, &KeltoBobbleHeadManager::OnClickVelkoraCrossPromo);
            const GameManager* game = GameManager::Instance();
            // The title held by the game is display text already, so it is passed as plain text.
            bubble.SetupText(game ? game->CrosspromoTitle : std::string(), true);
            break;
        }
        // Both video promotions look the same and differ only in what a press does.
        case YoutubeId:
        case EveryplayId:
            show(BubbleKind::Normal, BubbleButton::Video,
                 pitem->id == YoutubeId ? &KeltoBobbleHeadManager::OnClickYoutubeVideo
                                        : &KeltoBobbleHeadManager::OnClickEveryPlayVideo);
            // Translated here, so it goes in as plain text; passed as a key it would be looked up
            // a second time.
            bubble.SetupText(Localized("check_out_this_awesome", {""}), true);
            break;
        case CrossPromoARId: {
            show(BubbleKind::CrossPromoAR, BubbleButton::CrossPromoAR,
                 &KeltoBobbleHeadManager::OnClickVelkoraARCrossPromo);
            const GameManager* game = GameManager::Instance();
            bubble.SetupText(game ? game->CrosspromoARTitle : std::string(), true);
            break;
        }
        default:
            // Selecting None switches off the button of the previous promotion, which would
            // otherwise stay on the bubble.
            show(BubbleKind::Normal, BubbleButton::None, nullptr);
            bubble.SetupText(firstKey, false);
            break;
    }
    // Reported once the bubble is built, for every id including unknown ones.
    pitem->OnShow();
}

void KeltoBobbleHeadManager::SetBubble(BubbleKind type) {
    if (Bubble) Bubble->SetSpeechBubble(type);
}

Button* KeltoBobbleHeadManager::SetButton(BubbleButton type) {
    return Bubble ? Bubble->SetupButtons(type) : nullptr;
}

void KeltoBobbleHeadManager::ActivateButton(BubbleButton type) {
    if (Bubble) Bubble->ActivateButton(type);
}

// Only the value 1 opens the bubble; every other number closes it. The animator's state changes
// along with it, to 2 for open and 0 for closed.
void KeltoBobbleHeadManager::ShowBubble(int show) {
    if (Bubble) Bubble->Owner().SetActive(show == 1);
    SetState(show == 1 ? 2 : 0);
}

void KeltoBobbleHeadManager::SetState(int state) {
    // The figure's animator, or the whole mascot's when it also opens the bubble.
    Animator* animator = Graphics ? Graphics->Get<Animator>() : nullptr;
    // Reached when Graphics is unset or has no animator of its own.
    if (!animator) animator = Get<Animator>();
    if (animator) animator->SetInteger("State", state);
}

// Unlike ShowBubble(0), this leaves the animator's state alone, so the figure does not react.
void KeltoBobbleHeadManager::HideBubble() {
    if (Bubble) Bubble->Owner().SetActive(false);
}

void KeltoBobbleHeadManager::AnimateButtons(bool animate) {
    if (Bubble) Bubble->animateButtons = animate;
}

void KeltoBobbleHeadManager::SetMissionTexts(const std::string& titleKey,
                                             const std::vector<std::string>& titleReplacements,
                                             const std::string& descriptionKey,
                                             const std::vector<std::string>& descriptionReplacements,
                                             const std::string& appended) {
    // Both the normal and the tablet reward bubble are filled, so it does not matter which of them
    // is shown afterwards.
    if (!Bubble) return;
    const std::string title = Localized(titleKey, titleReplacements);
    // The appended part is added after translation and shown unchanged: a description reading
    // "Score goals" with " 1/3" appended becomes "Score goals 1/3".
    const std::string description = Localized(descriptionKey, descriptionReplacements) + appended;
    const Ref<SceneObject> reward = Bubble->RewardBubble, tablet = Bubble->RewardBubbleIpad;
    // Title and description are found by their place among the children, so the first two children
    // of both reward bubbles must keep this order.
    SetTextOf(ChildAt(reward, 0), title);
    SetTextOf(ChildAt(reward, 1), description);
    SetTextOf(ChildAt(tablet, 0), title);
    SetTextOf(ChildAt(tablet, 1), description);
}

void KeltoBobbleHeadManager::SetupLayout() {
    const Vec2 screen = Canvas::ScreenSize();
    // Other screens keep the layout set in the scene. The values below are absolute, so running
    // this twice has the same result as once.
    if (!GameManager::IsTabletResolution(static_cast<int>(screen.x), static_cast<int>(screen.y))) return;
    SetPosition(Bubbles, {11, 19});
    SetPosition(Buttons, {78, -36});
    if (Graphics) Graphics->SetLocalScale({1.1f, 1.1f, 1});
    SetPosition(Graphics, {75, -35});
}

void KeltoBobbleHeadManager::SetupLayoutChallengesView() {
    const Vec2 screen = Canvas::ScreenSize();
    if (!GameManager::IsTabletResolution(static_cast<int>(screen.x), static_cast<int>(screen.y))) return;
    // Compared with SetupLayout, bubbles and buttons both sit 9 further right and 7.5 lower, which
    // keeps their distance to each other: (11, 19) becomes (20, 11.5) and (78, -36) becomes (87,
    // -43.5). The figure's place and size are the same in both.
    SetPosition(Bubbles, {20, 11.5f});
    SetPosition(Buttons, {87, -43.5f});
    if (Graphics) Graphics->SetLocalScale({1.1f, 1.1f, 1});
    SetPosition(Graphics, {75, -35});
}

void KeltoBobbleHeadManager::SetClothes(LevelTheme theme) {
    struct Clothes {
        const char* helmet;  // none: no helmet
        Vec2 helmetAt;
        const char *hands, *middle, *top, *legs;
    };
    // Filled per theme as a whole row, so the parts of two outfits never mix.
    Clothes clothes{};
    switch (theme) {
        case LevelTheme::Football:
            clothes = {nullptr, {}, "Bobblehead/bobblehead_hands", "Bobblehead/bobblehead_middle",
                       "Bobblehead/bobblehead_top", "Bobblehead/bobblehead_legs"};
            break;
        case LevelTheme::Icehockey:
            clothes = {"Bobblehead/bobblehead_icehockey_helmet", {0.2f, -2.4f}, "Bobblehead/bobblehead_hands_hockey",
                       "Bobblehead/bobblehead_middle", "Bobblehead/bobblehead_top", "Bobblehead/bobblehead_legs"};
            break;
        case LevelTheme::AmericanFootball:
            clothes = {"Bobblehead/bobblehead_football_helmet", {3.5f, 11}, "Bobblehead/bobblehead_football_hands",
                       "Bobblehead/bobblehead_football_middle", "Bobblehead/bobblehead_football_top",
                       "Bobblehead/bobblehead_legs"};
            break;
        case LevelTheme::Golf:
            clothes = {"Bobblehead/bobblehead_golfer_helmets", {-6.5f, 17.4f}, "Bobblehead/bobblehead_golfer_hands",
                       "Bobblehead/bobblehead_golfer_middle", "Bobblehead/bobblehead_golfer_top",
                       "Bobblehead/bobblehead_legs"};
            break;
        // For a theme without an outfit the figure keeps what it is wearing.
        default: return;
    }
    const Application* app = Application::Current();
    // Resizes a part to the sprite's own size. With no application, no such sprite or no
    // RectTransform, the part keeps its size.
    auto nativeSize = [app](SceneObject& part, const std::string& sprite) {
        const Sprite* found = app ? app->Sprites().Find(sprite) : nullptr;
        if (auto* rect = part.Get<RectTransform>(); rect && found) rect->sizeDelta = found->size;
    };
    auto dress = [&](const char* path, const char* sprite, bool native) {
        SceneObject* part = Owner().Find(path);
        auto* image = part ? part->Get<UiImage>() : nullptr;
        // A part that the figure lacks, or that has no image, is skipped while the others are
        // still dressed.
        if (!image) return;
        image->sprite = sprite;
        if (native) nativeSize(*part, sprite);
    };
    // The helmet is handled apart from the other parts because it can be absent and needs its own
    // position per sport.
    if (SceneObject* helmet = Owner().Find("BobbleHeadGraphics/Head/Helmet")) {
        if (!clothes.helmet) {
            helmet->SetActive(false);
        } else {
            if (auto* image = helmet->Get<UiImage>()) image->sprite = clothes.helmet;
            nativeSize(*helmet, clothes.helmet);
            SetPosition(Ref<SceneObject>(*helmet), clothes.helmetAt);
            // Switched on explicitly, since an earlier football outfit may have hidden it.
            helmet->SetActive(true);
        }
    }
    // Hands take the size of their sprite, while middle, top and legs keep the size set in the
    // scene.
    dress("BobbleHeadGraphics/Hands", clothes.hands, true);
    dress("BobbleHeadGraphics/Middle", clothes.middle, false);
    dress("BobbleHeadGraphics/Top", clothes.top, false);
    dress("BobbleHeadGraphics/Legs", clothes.legs, false);
}

void KeltoBobbleHeadManager::OnFrame() {
    // The root is put back to scale 1 whenever something has changed it. To resize the figure,
    // scale Graphics as SetupLayout does; a scale on the root lasts until the next frame here. The
    // comparison avoids a write when nothing changed.
    if (Owner().LocalScale() != Vec3{1, 1, 1}) Owner().SetLocalScale({1, 1, 1});
}

void KeltoBobbleHeadManager::OnClickButton1() {
    // There is no promotion before the first successful Setup, and a promotion need not have this
    // action.
    if (pitem && pitem->btn3Delegate) pitem->btn3Delegate();
}

void KeltoBobbleHeadManager::OnClickMission() {
    OpenTab(static_cast<int>(Menus::MissionSelection));
}

void KeltoBobbleHeadManager::OnClickVelkoraCrossPromo() {
    // Logged before the link is examined, so a press counts even when no page opens.
    AnalyticsController::Event("Crosspromo", {"Velkora"},
                               std::map<std::string, std::string>{{"MainMenuBobbleHead", "Selected"}});
    // The address comes from the remote settings at each press, so a change there takes effect
    // without a new Setup.
    const std::string page = NobrechtRemoteSettingsManager::GetString(CrossPromoLinkSetting, "");
    if (Links::IsOpenable(page)) Links::Open(page);
}

void KeltoBobbleHeadManager::OnClickVelkoraARCrossPromo() {
    AnalyticsController::Event("Crosspromo", {"VelkoraAR"},
                               std::map<std::string, std::string>{{"MainMenuBobbleHead", "Selected"}});
    const GameManager* game = GameManager::Instance();
    const auto* links = game ? &game->CrossPromoLinks : nullptr;
    // Without a game this is only a default-made iterator. The check below must test links first,
    // because it may not be compared with the end of a map that is not there.
    const auto found = links ? links->find("AR") : decltype(links->find("AR")){};
    if (!links || found == links->end()) {
        Log::Info("No link found for AR");
        return;
    }
    Log::Info("Opening link: " + found->second);
    if (Links::IsOpenable(found->second)) Links::Open(found->second);
}

// Shared by the two video presses that lead to a page; target only names the source in the
// analytics. Opening and logging need no profile, while the record of shown videos does.
void KeltoBobbleHeadManager::OpenVideo(const std::string& target) {
    // The video's id is empty in every promotion the game has.
    const std::string id;
    const std::string page = NobrechtRemoteSettingsManager::GetString(VideoPageSetting, "") + id;
    if (Links::IsOpenable(page)) Links::Open(page);
    AnalyticsManager::LogEventOutgoing(target, id);
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    // A reference, so that the entry lands in the profile itself. The list is optional and has to
    // be created before the first push_back.
    auto& shown = game->PlayerData().shownYoutubeVideos;
    if (!shown) shown.emplace();
    shown->push_back(id);
    // Saved after the entry is added, so that the record outlasts the session.
    game->SaveGame();
}

void KeltoBobbleHeadManager::OnClickWhatsNewVideo() {
    OpenVideo("Youtube:New");
}

void KeltoBobbleHeadManager::OnClickYoutubeVideo() {
    OpenVideo("Youtube:featured");
}

// Opens no page: the press is logged and, given a profile, recorded in a list separate from that
// of the other videos.
void KeltoBobbleHeadManager::OnClickEveryPlayVideo() {
    AnalyticsManager::LogEventOutgoing("Everyplay", "");
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    auto& shown = game->PlayerData().shownEveryplayVideos;
    if (!shown) shown.emplace();
    shown->push_back(std::string());
    game->SaveGame();
}

void KeltoBobbleHeadManager::OnClickAddTickets() {
    GameManager* game = GameManager::Instance();
    // Without a profile the method ends before anything is granted, and the mascot stays up.
    if (!game || !game->HasProfile()) return;
    ResourceManager::AddTickets(OnboardingTickets, "mascot");
    // Undoes the highlight that SetupSpeechBubble put on the button, the figure and the bubble.
    if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
    // Takes the whole mascot away, not just its bubble as HideBubble does.
    Owner().SetActive(false);
    // The phase moves on before the save, so a game loaded later continues at the casino spin
    // instead of offering the onboarding step again.
    game->PlayerData().gamePhase = GamePhase::CasinoSpin;
    game->SaveGame();
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::FirstTimeFlow,
                                     {{"Part", "Part 6b - FirstTimeFlow Done"}});
}

}  // namespace kelto
