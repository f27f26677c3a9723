#pragma once
#include <cstdint>

namespace kelto {

/// The menu screens by id; the names are also the screens' names in the analytics.
enum class Menus {
    Null = 0,
    Main = 1,
    ModeSelection = 2,
    CarSelection = 3,
    Casino = 4,
    Statistics = 5,
    IAPShop = 6,
    MissionMenu = 7,
    MissionSelection = 8,
    Settings = 9,
    ModeSelection2P = 10,
    SuperstarStadium = 11,
    VoteForNewSport = 12,
    CharacterUpgrade = 13,
    NewProgressionMenu = 14,
    SuperSoccerMenu = 15,
    GameModesMenu = 16,
    SuperSoccer1PTournament = 17,
    /// The classic main menu as a screen of its own, opened from the hub, while the sport cards hold `Main`.
    ClassicMain = 18,
    /// The older store screen of special offers, opened from the store.
    Offers = 19,
};

/// The older popups by id; an id without a template of its own shows the info popup.
enum class Popups {
    Info = 0,
    SaleIap = 1,
    CoinReward = 2,
    NoCoins = 3,
    ZeroWinChance = 4,
    WinPopup = 5,
    NotifyPopup = 6,
    TextWithCoinShowerPopup = 7,
    ImageWithDescriptionPopup = 8,
    ItemUnlockedPopup = 9,
    SkipMissionPopup = 10,
    Iap = 11,
    DailyChallengeReward = 12,
    Gift = 13,
    UpdateAvailable = 14,
    LeagueOnboarding = 15,
    NoTickets = 16,
    StarLeagueOnboarding = 17,
    SuperstarLeagueOnboarding = 18,
    DirectBuy = 19,
    OutOfCoins = 20,
    FacebookGift = 21,
    PushNotification = 22,
    KingOfTheHill = 23,
    CharacterSelect = 24,
    DailySpin = 25,
    NotAbleToPurchase = 26,
};

namespace menu_sets {
// Bit masks over the screen ids.
/// Screens that stand without the navigation bar.
constexpr uint32_t BarLess = 0xec30a;
/// Screens on which the back key goes one screen back (or, on the main menus, asks the screen itself); on the others
/// it asks whether to quit.
constexpr uint32_t BackKey = 0xec20a;

constexpr bool Contains(uint32_t set, Menus menu) {
    return (set >> static_cast<int>(menu)) & 1u;
}
}  // namespace menu_sets

}  // namespace kelto
