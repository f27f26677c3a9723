#pragma once
#include <string>

#include "engine/scene/event.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

class Text;

/// The super-soccer screen: a match against the computer or for two players on one device, each bought with
/// coins, and a row of slots that counts the launches. The first visit explains the special techniques.
class SuperSoccerModeMenu : public MenuScreenBase {
public:
    using DescribedBase = MenuScreenBase;
    static void Describe(Type<SuperSoccerModeMenu>& type);

    void WillEnterMenu() override;
    void DidEnterMenu() override;
    void OnClickBack();
    /// The odds button: the prize odds.
    void OnClickInfo();
    /// The tournament card: the one-player tournament's screen.
    void OnClickTournament();

    /// For whoever wants the slot row redrawn; the screen itself never raises it.
    Event<> OnGameModeMenuEvent;

private:
    void OnStart() override;
    Ref<SceneObject> TournamentButton;
};

/// Pays `cost` coins, sets the match up for super soccer and starts it.
class LaunchSecretSoccer : public Component {
public:
    enum class SecretSoccerMode { OnePlayer = 0, TwoPlayer = 1 };
    static void Describe(Type<LaunchSecretSoccer>& type);

    static constexpr int MaxStreak = 10;
    void OnSecretSoccerButtonOnClick();

private:
    void OnStart() override;

    SecretSoccerMode _secretSoccerMode = SecretSoccerMode::OnePlayer;
    int cost = 0;          // coins
    Ref<Text> priceLabel;  // shows the cost
};

/// The launches counted so far, one filled slot each, from the first child on.
class SecretSoccerProgressionSlotController : public Component {
public:
    static void Describe(Type<SecretSoccerProgressionSlotController>& type);
    void RefreshSlots();

private:
    void OnStart() override;
    void OnDisable() override;

    std::string fullSprite, emptySprite;
    Ref<SuperSoccerModeMenu> _screen;
};

}  // namespace kelto
