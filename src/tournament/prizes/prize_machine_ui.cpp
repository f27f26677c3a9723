/*
 * Runs the prize machine: it takes payment for a spin, draws the prize, scrolls the reel to it and
 * gives it at the end. WinAPrize fixes the prize before anything moves, Play only animates towards
 * it, and End hands it over, so skipping or closing does not change the result. Two flags share
 * the work: animate is true while the reel can still be skipped, _spinning until the prize is
 * given. A separate routine, WaitForInput, refreshes the buttons from these flags every frame.
 */
#include "tournament/prizes/prize_machine_ui.h"
#include "core/game_phase.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game/thumbnail_request.h"
#include "core/localization/localized_label.h"
#include "core/utilities/debug.h"
#include "economy/coins/coin_count_updater.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "menus/versus/car_selection_scroll_view_item.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/content_provider.h"

namespace kelto {

KELTO_ENUM(PrizeMachineAnimationState, Start, Loop, End);
KELTO_ENUM(PrizeMachineStateChanged, Started, Ended);
KELTO_COMPONENT(PrizeMachineUI);

namespace {

// The first-time flow walks a new player through a spin at this phase.
constexpr int SpinPhase = GamePhase::CasinoSpin;
// The reel may snap to its rest position from less than 50 away on either side. That window is 100
// wide, so a step shorter than 100 cannot jump over it.
constexpr float SnapRange = 50;

}  // namespace

void PrizeMachineUI::Describe(Type<PrizeMachineUI>& type) {
    type.Field("ObjectToMove", &PrizeMachineUI::ObjectToMove, Required)
        .Field("MaxmimumOffset", &PrizeMachineUI::MaxmimumOffset)
        .Field("WindUp", &PrizeMachineUI::WindUp)
        .Field("WindUpTime", &PrizeMachineUI::WindUpTime)
        .Field("WindUpScale", &PrizeMachineUI::WindUpScale)
        .Field("Loop", &PrizeMachineUI::Loop)
        .Field("LoopTime", &PrizeMachineUI::LoopTime)
        .Field("LoopScale", &PrizeMachineUI::LoopScale)
        .Field("WindDown", &PrizeMachineUI::WindDown)
        .Field("WindDownTime", &PrizeMachineUI::WindDownTime)
        .Field("WindDownScale", &PrizeMachineUI::WindDownScale)
        .Field("ListOfRandomImages", &PrizeMachineUI::ListOfRandomImages)
        .Field("Renderers", &PrizeMachineUI::Renderers)
        .Field("ButtonUnavailableSprite", &PrizeMachineUI::ButtonUnavailableSprite)
        .Field("ButtonDownSprite", &PrizeMachineUI::ButtonDownSprite)
        .Field("ButtonUpSprite", &PrizeMachineUI::ButtonUpSprite)
        .Field("ButtonFreeDownSprite", &PrizeMachineUI::ButtonFreeDownSprite)
        .Field("ButtonFreeUpSprite", &PrizeMachineUI::ButtonFreeUpSprite)
        .Field("PrizeMachineButton", &PrizeMachineUI::PrizeMachineButton, Required)
        .Field("BackgroundButton", &PrizeMachineUI::BackgroundButton)
        .Field("PriceLabel", &PrizeMachineUI::PriceLabel)
        .Field("CoinIcon", &PrizeMachineUI::CoinIcon)
        .Field("thumbnailScale", &PrizeMachineUI::thumbnailScale)
        .Operation("OnClickPrizeMachineButton", &PrizeMachineUI::OnClickPrizeMachineButton)
        .Operation("OnClickBackgroundButton", &PrizeMachineUI::OnClickBackgroundButton)
        .Operation("OnClickClose", &PrizeMachineUI::OnClickClose);
}

// A free spin is enough without any coins; without a profile only free spins count.
bool PrizeMachineUI::HasCoinsToUse() const {
    const PlayerDataObject* p = GameManager::Profile();
    return freeSpins > 0 || (p && p->coins() >= SpinPrice);
}

void PrizeMachineUI::OnEnable() {
    // The first time, Init starts the input routine itself, hence the return. Later enables start
    // it again, since OnDisable stops it.
    if (!isInit) {
        Init();
        return;
    }
    _input = Start(WaitForInput());
    // The reel opens at rest, with the first cell's picture in the prize cell in place of the last
    // prize.
    if (Renderers.size() > PrizeCell && Renderers[0] && Renderers[PrizeCell])
        Renderers[PrizeCell]->sprite = Renderers[0]->sprite;
    if (ObjectToMove) ObjectToMove->anchoredPosition = {};
}

void PrizeMachineUI::Init() {
    RandomizeAllImages();
    if (PrizeMachineButton) {
        // The button's picture is on its first child, not on the button's own object.
        if (SceneObject* face = PrizeMachineButton->Owner().Child(0)) _buttonImage = face->Get<UiImage>();
    }
    if (BackgroundButton) _backgroundImage = BackgroundButton->Owner().Get<UiImage>();
    _input = Start(WaitForInput());
    const PlayerDataObject* p = GameManager::Profile();
    // In the first-time flow the arrows point at the spin button until WinAPrize resets them.
    if (p && p->gamePhase == SpinPhase && PrizeMachineButton)
        if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance())
            arrows->Highlight(&PrizeMachineButton->Owner(), -1, 0, 35);
    isInit = true;
}

void PrizeMachineUI::OnDisable() {
    // Closing mid-spin still gives the prize drawn, and writes it.
    Stop();
    // With no spin under way there is no prize and _spinning is false, so End gives, saves and
    // raises nothing.
    End();
    Component::Stop(_input);
}

void PrizeMachineUI::OnClickPrizeMachineButton() {
    // A spin is over only once its prize is given: the wind-down after a skip is still part of it.
    if (_spinning || animate) return;
    WinAPrize();
    // WinAPrize can give up for want of a profile, coins or a prize; _spinning tells whether it
    // went through, so Started is raised only for a real spin.
    if (_spinning) stateChangedDelegate.Raise(PrizeMachineStateChanged::Started);
}

// A press on the background skips ahead, but only while animate is set; during the wind-down it
// does nothing.
void PrizeMachineUI::OnClickBackgroundButton() {
    if (animate) Stop();
}

void PrizeMachineUI::OnClickClose() {
    Owner().SetActive(false);
}

void PrizeMachineUI::WinAPrize() {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || !HasCoinsToUse()) return;
    ContentProvider* provider = ContentProvider::Instance();
    // The prize first: with nothing to win, nothing is paid.
    const PrizeMachineObject* prize = provider ? provider->GetRandomPrize() : nullptr;
    if (!prize) return;
    // Free spins are used up before coins. The choice is remembered because End has to settle the
    // same kind of payment, and the count may have changed by then.
    _paidWithFreeSpin = freeSpins > 0;
    if (_paidWithFreeSpin) {
        p->freeSpins -= 1;
    } else {
        // A refused payment ends the attempt before any state of the spin is set.
        if (!ResourceManager::SpendCoins(SpinPrice, "PrizeMachine")) return;
        // The price is held as pending until End gives the prize and takes it out again: 0 pending
        // becomes SpinPrice during the spin and 0 after it.
        p->pendingCoins += SpinPrice;
    }
    AnalyticsManager::LogEventPrizeMachineAnalytics(AnalyticsManager::PrizeMachineAnalytics::OnClickPrizeMachine,
                                                    _paidWithFreeSpin ? "FreeSpin" : "Coins");
    PrizeWonObject = prize;
    // Must come before GetPrizeUIComponent, which clears NewPrizeWon. The old thumbnail has to
    // live on for now, as it may still be in view when the reel starts.
    OldPrizeWon = NewPrizeWon;
    GetPrizeUIComponent(*prize);
    _spinning = true;
    Start(Play());
    if (p->gamePhase == SpinPhase)
        if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
}

// Prepares the prize's picture: a sprite name for most kinds, a built thumbnail for a skin part.
// The casts rely on the node's type matching its class.
void PrizeMachineUI::GetPrizeUIComponent(const PrizeMachineObject& prize) {
    NewPrizeWon = nullptr;  // a thumbnail of the previous spin is `OldPrizeWon` by now
    switch (prize.PrizeType()) {
        case PrizeMachinePrizeType::List: break;
        case PrizeMachinePrizeType::Coin: {
            const int amount = static_cast<const PrizeMachineItemCoins&>(prize).CoinAmount();
            if (amount == 75)
                prizeWonSprite = "casino/coins75";
            else if (amount == 50)
                prizeWonSprite = "casino/coins50";
            CoinCountUpdater::CoinsAddedFrom(Owner().Position());
            break;
        }
        case PrizeMachinePrizeType::Character:
            prizeWonSprite =
                "casino/" + EnumName(static_cast<const PrizeMachineItemCharacter&>(prize).Character()) + "_blue_built";
            break;
        case PrizeMachinePrizeType::Arena:
            // Arena 51 uses "levels/level51".
            prizeWonSprite = "levels/level" + std::to_string(static_cast<const PrizeMachineItemArena&>(prize).Arena());
            break;
        case PrizeMachinePrizeType::UpgradePoint: {
            const auto& points = static_cast<const PrizeMachineItemUpgradePoint&>(prize);
            // The amount comes first, then the character's number: 3 points for character 7 give
            // "casino/upgradepoint3_7".
            prizeWonSprite = "casino/upgradepoint" + std::to_string(points.UpgradePointAmount()) + "_" +
                             std::to_string(static_cast<int>(points.Character()));
            break;
        }
        case PrizeMachinePrizeType::SkinPart:
            NewPrizeWon = MakeThumbnail(static_cast<const PrizeMachineItemSkinPart&>(prize));
            break;
    }
}

// Builds the picture of a skin part beside the prize cell. It returns null when the game, the
// cell, its parent or the model is missing, and Play then shows a plain sprite instead.
SceneObject* PrizeMachineUI::MakeThumbnail(const PrizeMachineItemSkinPart& part) {
    GameManager* game = GameManager::Instance();
    UiImage* cell = Renderers.size() > PrizeCell ? Renderers[PrizeCell].Get() : nullptr;
    if (!game || !cell || !cell->Owner().Parent()) return nullptr;
    // The character in the part, the rest of it greyed in its upgraded look.
    ThumbnailRequest request;
    request.id = static_cast<int>(part.Character());
    request.blue = true;
    std::vector<SkinGroups> others;
    // Takes the groups other than the prize's own: for a Helmet these are Car and Effects.
    for (SkinGroups group : {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects})
        if (group != part.SkinGroup()) others.push_back(group);
    request.giveTheseUpgrades = others;
    request.darken = true;
    request.skinID = part.SkinID();
    request.visibleInsideMask = true;
    request.sortingLayerName = "UI";
    request.sortingOrder = 5;
    SceneObject* model = game->GetThumbnail(request);
    if (!model) return nullptr;
    // Drawn as pictures of the reel, so that the glass's mask cuts it like the other cells.
    SceneObject& holder = SceneObject::Create("PrizeThumbnail", cell->Owner().Parent());
    holder.SetLayer(cell->Owner().Layer());
    auto& rect = holder.Add<RectTransform>();
    // The holder copies the cell's anchors, position and size, so it covers the same place on the
    // reel and scrolls along under the same parent.
    if (const auto* at = cell->Owner().Get<RectTransform>()) {
        rect.anchorMin = at->anchorMin;
        rect.anchorMax = at->anchorMax;
        rect.anchoredPosition = at->anchoredPosition;
        rect.sizeDelta = at->sizeDelta;
    }
    CarSelectionScrollViewItem::ShowModelIn(holder, *model, thumbnailScale);
    // Hidden until Play puts it in the cell's place; otherwise the prize would show while the reel
    // still spins.
    holder.SetActive(false);
    return &holder;
}

// Removes the previous spin's thumbnail once it is out of view or the spin is cut short. A second
// call finds nothing and returns.
void PrizeMachineUI::DropOldPrizeWon() {
    if (!OldPrizeWon) return;
    SceneObject::Destroy(*OldPrizeWon);
    OldPrizeWon = nullptr;
    // Play had switched the cell off in favour of the old thumbnail. If the new prize is a
    // thumbnail too, the cell is needed again until that one appears; for a sprite, Play switches
    // the cell on itself.
    if (NewPrizeWon && Renderers.size() > PrizeCell && Renderers[PrizeCell]) Renderers[PrizeCell]->SetEnabled(true);
}

// Moves the reel through wind-up, loop and wind-down, one step per frame. A skip during the
// wind-up does not shorten it: endAnimation is first read by the loop, which is then left out.
Routine PrizeMachineUI::Play() {
    currentState = PrizeMachineAnimationState::Start;
    float t = 0;
    endAnimation = false;
    animate = true;
    while (t < WindUpTime) {
        // An empty curve counts as a constant 1, so the reel moves by the plain scale each frame.
        MoveObject(WindUpScale * (WindUp.Empty() ? 1.f : WindUp.Evaluate(t / WindUpTime)));
        t += Time::Delta();
        co_await NextFrame();
    }
    currentState = PrizeMachineAnimationState::Loop;
    t = 0;
    while (!endAnimation) {
        MoveObject(LoopScale * (Loop.Empty() ? 1.f : Loop.Evaluate(t / LoopTime)));
        t += Time::Delta();
        if (t >= LoopTime) {
            t = 0;
            // The loop's end goes the same way as a skip: the old thumbnail is dropped and animate
            // cleared, while _spinning keeps the spin button locked through the wind-down.
            Stop();
            break;
        }
        co_await NextFrame();
    }
    currentState = PrizeMachineAnimationState::End;
    t = 0;
    // The prize goes into its cell only now, after the old thumbnail is gone and before the reel
    // slows down, so that it comes to rest in view.
    if (Renderers.size() > PrizeCell && Renderers[PrizeCell]) {
        UiImage& cell = *Renderers[PrizeCell];
        if (SceneObject* thumbnail = NewPrizeWon.Get()) {
            thumbnail->SetActive(true);
            cell.SetEnabled(false);
            // Taken from the cell again, as the thumbnail was placed when the spin was paid for.
            if (auto* rect = thumbnail->Get<RectTransform>())
                if (const auto* at = cell.Owner().Get<RectTransform>()) rect->anchoredPosition = at->anchoredPosition;
        } else {
            cell.SetEnabled(true);
            cell.sprite = prizeWonSprite;
        }
    }
    if (middleIndex >= 0 && middleIndex < static_cast<int>(ShownSprites.size()))
        ShownSprites[middleIndex] = prizeWonSprite;
    while (t < WindDownTime) {
        MoveObject(WindDownScale * (WindDown.Empty() ? 1.f : WindDown.Evaluate(t / WindDownTime)));
        t += Time::Delta();
        co_await NextFrame();
    }
    // The wind-down's time may run out anywhere on the reel, so it goes on at the curve's final
    // speed until the rest position is near. With a step of 30, a reel at -70 goes to -40, which
    // is within range, and is then set to 0.
    while (true) {
        const float y = ObjectToMove ? ObjectToMove->anchoredPosition.y : 0;
        if (y > -SnapRange && y < SnapRange) {
            if (ObjectToMove) ObjectToMove->anchoredPosition = {};
            // The usual end of a spin. If OnDisable has already given the prize, End finds none
            // and does not give it twice.
            End();
            animate = false;
            co_return;
        }
        MoveObject(WindDownScale * (WindDown.Empty() ? 1.f : WindDown.Evaluate(1)));
        co_await NextFrame();
    }
}

// Scrolls upwards and wraps round. With a MaxmimumOffset of 100, a reel at 95 moved by 10 passes
// the limit and starts again at -100; the 5 beyond it are dropped. At the wrap the pictures are
// exchanged and the old thumbnail goes.
void PrizeMachineUI::MoveObject(float amount) {
    if (!ObjectToMove) return;
    float y = ObjectToMove->anchoredPosition.y + amount;
    if (y > MaxmimumOffset) {
        DropOldPrizeWon();
        RandomizeAllImages();
        y = -MaxmimumOffset;
    }
    ObjectToMove->anchoredPosition.y = y;
}

void PrizeMachineUI::RandomizeAllImages() {
    if (ListOfRandomImages.empty()) return;
    // Capped at the number of pictures: the draw below repeats until it has that many different
    // ones and could not finish with fewer to choose from.
    const int wanted = std::min<int>(4, static_cast<int>(ListOfRandomImages.size()));
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < wanted) {
        const int index = Random::Range(0, static_cast<int>(ListOfRandomImages.size()));
        if (std::find(picked.begin(), picked.end(), index) == picked.end()) picked.push_back(index);
    }
    // Cells 0 and 3 keep their pictures. With fewer than four images only the first of these cells
    // are filled.
    const int cells[] = {1, 2, 4, 5};
    for (int i = 0; i < wanted; ++i)
        if (cells[i] < static_cast<int>(Renderers.size()) && Renderers[cells[i]])
            Renderers[cells[i]]->sprite = ListOfRandomImages[picked[i]];
}

// Ends no routine; it sets the flags that Play reads on its next step, so the wind-down still
// follows while the object stays active.
void PrizeMachineUI::Stop() {
    DropOldPrizeWon();
    animate = false;
    endAnimation = true;
}

// Settles the payment, gives the prize and saves. Both Play and OnDisable call it, and clearing
// PrizeWonObject is what makes a second call give nothing.
void PrizeMachineUI::End() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* p = GameManager::Profile();
    if (game && p && PrizeWonObject) {
        if (_paidWithFreeSpin)
            freeSpins = std::max(0, freeSpins - 1);
        else
            p->pendingCoins = std::max(0, p->pendingCoins - SpinPrice);
        if (ContentProvider* provider = ContentProvider::Instance()) provider->GivePrize(*PrizeWonObject);
        if (p->gamePhase == SpinPhase) {
            p->gamePhase = SpinPhase + 1;
            AnalyticsManager::LogFirstTimeFlow(SpinPhase + 1);
            game->SaveGame();
        }
        // Comes after the prize and the phase step, so that one write holds them both.
        game->SaveGameNow();
    }
    // Worked out before the fields are cleared and raised after, so listeners find the spin
    // already over.
    const bool ended = PrizeWonObject != nullptr || _spinning;
    PrizeWonObject = nullptr;
    _spinning = false;
    if (ended) stateChangedDelegate.Raise(PrizeMachineStateChanged::Ended);
}

void PrizeMachineUI::ShowButton() {
    const bool free = freeSpins > 0;
    const std::string& down = free ? ButtonFreeDownSprite : ButtonDownSprite;
    // The background catches presses only while there is something to skip.
    if (_backgroundImage) _backgroundImage->SetEnabled(animate);
    if (BackgroundButton) BackgroundButton->interactable = animate;
    if (!PrizeMachineButton) return;
    const bool busy = animate || _spinning;
    // A running spin counts here as well: it may have taken the last coins, and the button should
    // then look pressed rather than unavailable.
    if (HasCoinsToUse() || busy) {
        PrizeMachineButton->SetEnabled(true);
        PrizeMachineButton->interactable = !busy;
        if (_buttonImage) _buttonImage->sprite = busy ? down : free ? ButtonFreeUpSprite : ButtonUpSprite;
    } else {
        PrizeMachineButton->interactable = false;
        if (_buttonImage) _buttonImage->sprite = ButtonUnavailableSprite;
    }
    if (PriceLabel) {
        if (free)
            PriceLabel->SetKey("free_spins_x", {std::to_string(freeSpins)});
        else
            PriceLabel->SetKey("spin_price_x", {std::to_string(SpinPrice)});
    }
    if (CoinIcon) CoinIcon->SetActive(!free);
    // The count of free spins stands in the middle; a price leaves room for the coin at its left.
    if (PriceLabel)
        if (auto* rect = PriceLabel->Owner().Get<RectTransform>()) rect->anchoredPosition.x = free ? 0 : 8;
}

// Has no end of its own; OnDisable stops it through _input.
Routine PrizeMachineUI::WaitForInput() {
    while (true) {
        ShowButton();
        co_await NextFrame();
    }
}

}  // namespace kelto
