/*
 * Gives the menu screen ids and the popup ids their names as text. Both lists follow the order of
 * their enums, whose values run from 0 without gaps, so a new id belongs at the same place in
 * both.
 */
#include "core/scenes/menu_ids.h"

#include "engine/scene/enum_names.h"

namespace kelto {

KELTO_ENUM(Menus, Null, Main, ModeSelection, CarSelection, Casino, Statistics, IAPShop, MissionMenu, MissionSelection,
           Settings, ModeSelection2P, SuperstarStadium, VoteForNewSport, CharacterUpgrade, NewProgressionMenu,
           SuperSoccerMenu, GameModesMenu, SuperSoccer1PTournament, ClassicMain, Offers);
KELTO_ENUM(Popups, Info, SaleIap, CoinReward, NoCoins, ZeroWinChance, WinPopup, NotifyPopup, TextWithCoinShowerPopup,
           ImageWithDescriptionPopup, ItemUnlockedPopup, SkipMissionPopup, Iap, DailyChallengeReward, Gift,
           UpdateAvailable, LeagueOnboarding, NoTickets, StarLeagueOnboarding, SuperstarLeagueOnboarding, DirectBuy,
           OutOfCoins, FacebookGift, PushNotification, KingOfTheHill, CharacterSelect, DailySpin, NotAbleToPurchase);

}  // namespace kelto
