/*
 * Defines the vocabulary of the event bus as one enum per area, and two concepts that sort those
 * enums into a generic group and a game group. The bus itself keys its observers by text, so a
 * member's name, not its number, identifies an event. Numbers repeat between enums: PauseGame,
 * ThemeChanged and LoadScene are all 0. A renamed member therefore also needs its new text
 * wherever the event is named by a free string, which the compiler cannot check.
 */
#pragma once
#include <type_traits>

namespace kelto {

// The events of the bus, by area. An event's name is its member's name exactly as written, so no two enums share a
// member name and a free string of the same text is the same event.

enum class NBGameEvents { PauseGame = 0, UnpauseGame = 1 };
// Loading, unloading and the screen transition each have a start member and an end member, so an
// observer that needs both ends registers under two names.
enum class NBMenuTransitionEvents {
    StartLoadingMenu = 0,
    MenuLoaded = 1,
    StartUnloadMenu = 2,
    MenuUnloaded = 3,
    ScreenTransitionStarted = 4,
    ScreenTransitionEnded = 5,
};
enum class NBLeaderboardEvents { LeaderboardUpdated = 0 };
enum class NBUIEvents { ThemeChanged = 0 };
enum class NBOrvaneEvents { RemoteSettingsUpdated = 0 };

enum class NBKeltoAdEvents { BoosterAvailable = 0, BoosterActivated = 1, BoosterEnded = 2, BoosterTryToActivate = 3 };
enum class NBKeltoOfferEvents {
    OfferChanged = 0,
    OfferOpened = 1,
    OfferClosed = 2,
    OfferAccepted = 3,
    OfferDeclined = 4
};
enum class NBKeltoPracticeEvents {
    LoadScene = 0,
    LoadLevel = 1,
    LoadCar = 2,
    GoalP1 = 3,
    GoalP2 = 4,
    DrawTargetMarker = 5
};
// CoinsUsed and CoinsAdded are separate events; an observer that follows the balance in both
// directions has to register for both.
enum class NBKeltoResourceEvents {
    UsedEnergy = 0,
    NotEnoughEnergy = 1,
    EnergyUpdated = 2,
    NotEnoughCoins = 3,
    CoinsUsed = 4,
    CoinsAdded = 5
};
enum class NBKeltoTournamentEvents {
    PrizePointsUpdated = 0,
    RankPointsUpdated = 1,
    TiersUnopened = 2,
    TournamentTrophiesUpdated = 3,
    TournamentRoundWinsUpdated = 4,
    RoundWon = 5,
    TournamentWon = 6,
    RoundStarted = 7,
    RoundLost = 8,
    SeasonUpdated = 9,
    PointPopupClosed = 10,
    TryToStartRound = 11,
    SkinCustomizationClosed = 12,
};
// Members ending in P1, P2, Player1 or Player2 carry the side in the name itself, while MoveRight,
// MoveLeft and Jump do not.
enum class NBKeltoGameplayEvents {
    MoveRight = 0,
    MoveLeft = 1,
    Jump = 2,
    ResetPowerShotP1 = 3,
    ResetPowerShotP2 = 4,
    ResetJumpP1 = 5,
    ResetJumpP2 = 6,
    EnableJumpP1 = 7,
    EnableJumpP2 = 8,
    DisableJumpP1 = 9,
    DisableJumpP2 = 10,
    EnableSuperShotP1 = 11,
    EnableSuperShotP2 = 12,
    DisableSuperShotP1 = 13,
    DisableSuperShotP2 = 14,
    EnableGoalForPlayer1 = 15,
    EnableGoalForPlayer2 = 16,
    DisableGoalForPlayer1 = 17,
    DisableGoalForPlayer2 = 18,
};
// Names that share a beginning are still unrelated to the bus: an observer of Car_Unlocked does
// not receive Car_Unlocked_Directly, because the lookup is by the full name.
enum class NBKeltoEvents {
    Feel_Good = 0,
    Game_Won_Against_AI = 1,
    Game_Lost_Against_AI = 2,
    Saw_Car_For_First_Time = 3,
    Special_Offer = 4,
    BuyItem = 5,
    Saw_AI_Car = 6,
    Car_Unlocked = 7,
    ItemBought = 8,
    IAPTimeEnded = 9,
    Level_Unlocked = 10,
    Level_Gained = 11,
    MaxTickets_Gained = 12,
    Car_Gained = 13,
    Upgrade_Points_Gained = 14,
    Car_Skin_Gained = 15,
    Car_Outfit_Gained = 16,
    Car_Unlocked_Directly = 17,
    Level_Unlocked_Directly = 18,
    FTUE = 19,
    Navigate = 20,
    Show_Special_Offer_Dialog = 21,
    Car_Spawned = 22,
    Store_Answered = 23,
    FreeSpinsUpdated = 24,
    HoldCounters = 25,
    ResumeCounters = 26,
};

/// The enums that the generic bus raises by name, and those that the game's own bus adds.
template <class E>
concept BaseEventEnum =
    std::is_same_v<E, NBOrvaneEvents> || std::is_same_v<E, NBGameEvents> || std::is_same_v<E, NBLeaderboardEvents> ||
    std::is_same_v<E, NBUIEvents> || std::is_same_v<E, NBMenuTransitionEvents>;
// Each enum above satisfies exactly one of the two concepts, so overloads constrained by them do
// not compete. The match is on the exact type, and a const or reference type fails it. A new event
// enum satisfies neither until it is added to one.
template <class E>
concept KeltoEventEnum = std::is_same_v<E, NBKeltoEvents> || std::is_same_v<E, NBKeltoTournamentEvents> ||
    std::is_same_v<E, NBKeltoResourceEvents> || std::is_same_v<E, NBKeltoAdEvents> ||
    std::is_same_v<E, NBKeltoPracticeEvents> || std::is_same_v<E, NBKeltoGameplayEvents> ||
    std::is_same_v<E, NBKeltoOfferEvents>;

}  // namespace kelto
