#pragma once
#include <array>
#include <string>
#include <vector>

#include "economy/casino/slot_prize_draw.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Button;
class Text;
class UiImage;
class Wheel;

/// The slot machine's panel, on the slot-machine screen and in the casino drone after a match. A paid spin takes
/// the bet, draws one prize and grants it at once; then the three reels roll onto it and a pop-up names it. The
/// grant comes first, so leaving in mid-spin never loses the prize: the panel then resets to idle at once.
class CasinoMenu : public Component {
public:
    static void Describe(Type<CasinoMenu>& type);

    /// One picture of a reel: a prize and its character or arena.
    struct SlotEntry {
        SlotPrize prizeType = SlotPrize::Coins125;
        int id = 0;
    };

    /// The spin button: spins for the bet, or offers more coins.
    void OnStartButtonClick();
    /// The daily free spin: no bet and no input blocker.
    void FreeSpin();
    bool CheckCost() const;
    /// A tap on the machine during a spin: the reels and the pop-up hurry, until the next spin.
    void Hurry();
    /// Draws, grants and starts the reels; the paid spin calls it 0.1 s after the bet.
    void Lottery();
    /// The draw alone, with the coin prizes paid and `prizeItemId` set for upgrade points.
    SlotPrize GiveRandomPrize();
    /// The end of a spin: the buttons come back and the onboarding moves on.
    void CloseWinPopup();
    /// A tap on the pop-up: it leaves now.
    void SkipWinPopup();
    void EnableSideBarButtons();
    void DisableSideBarButtons();
    void MakeButtonsInteractable(bool interactable);
    void UpdateInfoScreen();
    void DidEnterMenu();
    void SetStartButtonInteractable(bool interactable, bool free);
    bool isStartButtonInteractable() const;

    /// The picture of a prize: "casino/<character>_blue_built", "levels/level<id>" (or the shared arena picture),
    /// "casino/upgradepoint<n>_<character id>", "casino/coins50", "casino/coins75".
    static std::string GetThumbSprite(SlotPrize prize, int id);
    /// The localization key of a character's or an arena's name; empty for other prizes.
    static std::string GetPrizeName(SlotPrize prize, int id);

    bool IsSpinning() const { return _spinInProgress; }
    Button* StartButton() const;
    const std::string& NormalSprite() const { return normalSprite; }
    const std::string& PressedSprite() const { return pressedDownSprite; }
    int PrizeItemId() const { return prizeItemId; }
    int WonCar() const { return wonCar; }
    SlotPrize LastPrize() const { return _lastPrize; }
    static constexpr int Bet = 100;

    /// Raised when a spin is over and the side menu takes taps again.
    Event<> done;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void LotteryReady();
    Routine LotteryAfterBet();
    /// Draws and grants; the final row of the reels.
    std::array<SlotEntry, 3> DrawAndGrant();
    void PayCoins(int amount);
    void StartReels(const std::array<SlotEntry, 3>& finalRow);
    std::vector<std::string> Decorations() const;
    Routine RunSlots(std::array<SlotEntry, 3> finalRow);
    Routine ShowWinPopUp(std::string caption, std::string picture, bool isCarOrLevel);
    Routine HideWinPopUp();
    /// Back to idle after a spin or when the panel leaves in mid-spin.
    void ResetSpin();
    void OfferMoreCoins();

    std::vector<Ref<Wheel>> slots;  // left to right
    Ref<Button> startButton, showShopButton;
    Ref<UiImage> startButtonImage;
    std::string normalSprite, pressedDownSprite, disabledSprite;
    std::string _startButtonLook;  // the spin button's face while it takes no taps
    Ref<Text> coinsTotalText;
    Ref<SceneObject> winPopup;
    Ref<Text> winPopupText;
    Ref<UiImage> winPopupImage;
    Ref<SceneObject> ButtonDisabler;
    float slotAnimDelay = 0.25f;  // real seconds between the starts of two reels
    float reelSeconds = 1.2f;     // real seconds that the first reel rolls before it lands

    int _bet = Bet;
    int _cashAmount = 0;
    int addCoinAnimation = 0;
    int prizeItemId = 0;
    int wonCar = -1;
    std::array<int, 2> _wonPoints{-1, 0};  // character and points of an upgrade-point prize, told once the pop-up goes
    SlotPrize _lastPrize = SlotPrize::Coins125;
    bool _isSlotAnimRunning = false;
    bool _spinInProgress = false;  // from the bet or the free spin until the pop-up has gone
    bool _lotteryPending = false;  // the bet is taken and the draw waits its 0.1 s
    bool speedUp = false;
    bool showPopUp = false;
    bool _firstShown = false;
};

}  // namespace kelto
