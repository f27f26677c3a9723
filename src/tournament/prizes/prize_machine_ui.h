#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Button;
class PrizeMachineObject;
class PrizeMachineItemSkinPart;
class RectTransform;
class LocalizedLabel;
class UiImage;

enum class PrizeMachineAnimationState { Start = 0, Loop = 1, End = 2 };
enum class PrizeMachineStateChanged { Started = 0, Ended = 1 };

/// The prize machine: a reel of pictures and a spin button. A spin costs 100 coins or a free spin; the prize is
/// drawn when it starts, the reel winds up, loops and winds down onto the prize's picture, and the prize is given
/// and the profile written when it ends. The coins of a paid spin wait in the profile's `pendingCoins` until then,
/// so that a spin cut short by closing the game is paid back at the next start.
class PrizeMachineUI : public Component {
public:
    static void Describe(Type<PrizeMachineUI>& type);
    static constexpr int SpinPrice = 100;  // coins
    static constexpr int PrizeCell = 3;

    void SetFreeSpins(int amount) { freeSpins = amount; }
    int FreeSpins() const { return freeSpins; }
    bool HasCoinsToUse() const;
    /// Starts a spin, unless one runs (until its prize is given) or it cannot be paid.
    void OnClickPrizeMachineButton();
    /// During a spin's loop: skips the rest of it.
    void OnClickBackgroundButton();
    /// Closes the machine; a spin under way pays its prize first.
    void OnClickClose();

    void WinAPrize();
    void Stop();
    void End();
    void MoveObject(float amount);
    void RandomizeAllImages();
    void GetPrizeUIComponent(const PrizeMachineObject& prize);

    /// A spin runs: from its payment until its prize is given.
    bool Spinning() const { return _spinning; }
    bool Animating() const { return animate; }
    PrizeMachineAnimationState CurrentState() const { return currentState; }
    const std::string& PrizeWonSprite() const { return prizeWonSprite; }
    const PrizeMachineObject* PendingPrize() const { return PrizeWonObject; }
    /// The skin part's prize shown as its character wearing it: made hidden when the part is drawn, shown on the
    /// prize cell when the reel winds down, and carried on with the reel by the next spin until it wraps.
    SceneObject* PrizeThumbnail() const { return NewPrizeWon.Get(); }

    /// Told when a spin starts and when it has ended.
    Event<PrizeMachineStateChanged> stateChangedDelegate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    Routine Play();
    Routine WaitForInput();
    void ShowButton();
    /// Takes the previous spin's thumbnail off the reel and shows the prize cell's picture again.
    void DropOldPrizeWon();
    /// The character wearing the part, as pictures on the reel at the prize cell, hidden; none without a game.
    SceneObject* MakeThumbnail(const PrizeMachineItemSkinPart& part);

    Ref<RectTransform> ObjectToMove;
    float MaxmimumOffset = 50;
    AnimationCurve WindUp, Loop, WindDown;
    float WindUpTime = 1, WindUpScale = 1;
    float LoopTime = 1, LoopScale = 1;
    float WindDownTime = 1, WindDownScale = 1;
    std::vector<std::string> ListOfRandomImages;  // filler pictures, at least four
    std::vector<Ref<UiImage>> Renderers;          // the cells; 3 shows the prize, 0 the picture before a spin
    std::vector<std::string> ShownSprites = std::vector<std::string>(7);
    int currentIndex = 3, middleIndex = 3;
    PrizeMachineAnimationState currentState = PrizeMachineAnimationState::Start;
    bool animate = false, endAnimation = false;
    std::string prizeWonSprite;
    std::string ButtonUnavailableSprite, ButtonDownSprite, ButtonUpSprite, ButtonFreeDownSprite, ButtonFreeUpSprite;
    Ref<Button> PrizeMachineButton, BackgroundButton;
    Ref<UiImage> _buttonImage, _backgroundImage;
    Ref<LocalizedLabel> PriceLabel;    // the spin's price: 100 coins, or the free spins left
    Ref<SceneObject> CoinIcon;  // beside the price of a paid spin
    const PrizeMachineObject* PrizeWonObject = nullptr;
    Ref<SceneObject> OldPrizeWon, NewPrizeWon;  // the skin-part thumbnails of the previous and the current spin
    float thumbnailScale = 0.75f;              // of the dressed character in the prize cell
    bool isInit = false;
    int freeSpins = 0;
    bool _spinning = false;
    bool _paidWithFreeSpin = false;
    RoutineHandle _input;
};

}  // namespace kelto
