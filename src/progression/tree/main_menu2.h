#pragma once
#include "engine/animation/animation_curve.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

class CardCarousel;
class CardCarouselItem;
class LocalizationManager;

/// The main menu of the sport cards: the card ring in the middle, each card opening its sport's tree, with the
/// versus and super-soccer buttons, the daily tickets, the back button and the mascot's bubble around it. It runs
/// the first-time flow's steps that happen here: the daily tickets' introduction, the back button held until the
/// free tickets are claimed, and the jumps 15 to 18 and 20 to 21.
class MainMenu2 : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<MainMenu2>& type);

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void WillExitMenu() override;

    void SetupCardPlacements();
    void OnClickCard(CardCarouselItem& card);
    void OnClickVS();
    void OnClickSuperSoccer();
    void OnClickAchievements();
    void FacebookLikeClicked();
    void OnClickEveryplay();
    void OnClickFacebook() {}
    void DelayedTicketGiving();
    void SetStart();
    Routine WaitForPlayfab();

    CardCarousel* Carousel() const { return CardCarousel_.Get(); }
    int HandledPhase() const { return myGamePhase; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Watcher();
    void PopInTickets(bool givesTickets);
    void StartTicketSpawning();
    void HideMascotMessages();
    void SetBackInteractable(bool on);

    Ref<CardCarousel> CardCarousel_;
    Ref<SceneObject> CardCarouselContainer, DailyTicketsButton, backButton, BobbleheadUI, FadeScreen, VSButton,
        SuperSoccerButton;
    AnimationCurve ButtonShowUpAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<LocalizationManager> _lman;
    bool registerToBobblehead = false;
    int myGamePhase = -1;
    bool _claimedMark = false;
    bool _watching = false;
};

}  // namespace kelto
