/*
 * Lists the members of the twelve event enums by name, next to the engine's enum-name support. The
 * bus finds observers by text, so these names are what connects a raised enum member with its
 * receivers. Each list follows the order of its enum in the header, and a member added, renamed or
 * removed there has to be changed here too.
 */
#include "core/events/event_enums.h"

#include "engine/scene/enum_names.h"

namespace kelto {

KELTO_ENUM(NBGameEvents, PauseGame, UnpauseGame);
KELTO_ENUM(NBMenuTransitionEvents, StartLoadingMenu, MenuLoaded, StartUnloadMenu, MenuUnloaded, ScreenTransitionStarted,
           ScreenTransitionEnded);
KELTO_ENUM(NBLeaderboardEvents, LeaderboardUpdated);
KELTO_ENUM(NBUIEvents, ThemeChanged);
KELTO_ENUM(NBOrvaneEvents, RemoteSettingsUpdated);
// The names carry no enum prefix: BoosterEnded is the whole key, which is why a member name must
// be unique across all the lists here.
KELTO_ENUM(NBKeltoAdEvents, BoosterAvailable, BoosterActivated, BoosterEnded, BoosterTryToActivate);
KELTO_ENUM(NBKeltoOfferEvents, OfferChanged, OfferOpened, OfferClosed, OfferAccepted, OfferDeclined);
KELTO_ENUM(NBKeltoPracticeEvents, LoadScene, LoadLevel, LoadCar, GoalP1, GoalP2, DrawTargetMarker);
KELTO_ENUM(NBKeltoResourceEvents, UsedEnergy, NotEnoughEnergy, EnergyUpdated, NotEnoughCoins, CoinsUsed, CoinsAdded);
KELTO_ENUM(NBKeltoTournamentEvents, PrizePointsUpdated, RankPointsUpdated, TiersUnopened, TournamentTrophiesUpdated,
           TournamentRoundWinsUpdated, RoundWon, TournamentWon, RoundStarted, RoundLost, SeasonUpdated,
           PointPopupClosed, TryToStartRound, SkinCustomizationClosed);
// The player is part of the name, so ResetJumpP1 and ResetJumpP2 have separate observer lists on
// the bus.
KELTO_ENUM(NBKeltoGameplayEvents, MoveRight, MoveLeft, Jump, ResetPowerShotP1, ResetPowerShotP2, ResetJumpP1,
           ResetJumpP2, EnableJumpP1, EnableJumpP2, DisableJumpP1, DisableJumpP2, EnableSuperShotP1, EnableSuperShotP2,
           DisableSuperShotP1, DisableSuperShotP2, EnableGoalForPlayer1, EnableGoalForPlayer2, DisableGoalForPlayer1,
           DisableGoalForPlayer2);
// Spelling counts, underscores included: the bus compares whole, case-sensitive strings, so
// Car_Gained and CarGained would be two different events.
KELTO_ENUM(NBKeltoEvents, Feel_Good, Game_Won_Against_AI, Game_Lost_Against_AI, Saw_Car_For_First_Time, Special_Offer,
           BuyItem, Saw_AI_Car, Car_Unlocked, ItemBought, IAPTimeEnded, Level_Unlocked, Level_Gained, MaxTickets_Gained,
           Car_Gained, Upgrade_Points_Gained, Car_Skin_Gained, Car_Outfit_Gained, Car_Unlocked_Directly,
           Level_Unlocked_Directly, FTUE, Navigate, Show_Special_Offer_Dialog, Car_Spawned, Store_Answered,
           FreeSpinsUpdated, HoldCounters, ResumeCounters);

}  // namespace kelto
