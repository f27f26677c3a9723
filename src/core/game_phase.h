#pragma once
#include <optional>
#include <string_view>
#include <utility>

namespace kelto {

/// The first-time flow's phases, as the profile's `gamePhase` holds them: each name says what the player has just
/// done to reach it (or what the game shows while it lasts). Phases 16 and 17 are skipped, 21 to 24 and 25 to 29
/// are steps of the mascot's messages. Code compares the saved phase with these names only.
namespace GamePhase {
inline constexpr int NewProfile = 0;       // the missions button alone
inline constexpr int TreeSeen = 1;         // the progression tree has shown: the root node opens
inline constexpr int MissionOffered = 2;   // the first mission's popup has opened: play it
inline constexpr int FirstMissionWon = 3;  // the first mission was won
inline constexpr int BackInMainMenu = 4;   // the older main menu was entered again
inline constexpr int UnlockANode = 5;      // the mascot's message was read: unlock the next node
inline constexpr int NodeUnlocked = 6;     // a node was unlocked with tickets: play it
inline constexpr int TreeMatchPlayed = 7;  // play was pressed on the unlocked node: the last early match
inline constexpr int TicketsWaiting = 8;   // the daily tickets are in the dispenser
inline constexpr int CasinoTab = 9;        // the navigation bar offers the casino alone
inline constexpr int CasinoSpin = 10;      // the slot machine was entered: spin it
inline constexpr int StoreTab = 11;        // the navigation bar offers the store alone
inline constexpr int StoreVisited = 12;    // the store was entered
inline constexpr int UpgradeTab = 13;      // the navigation bar offers the upgrades alone
inline constexpr int UpgradeButtons = 14;  // the upgrade screen was entered: press a plus button
inline constexpr int ModesTab = 15;        // the navigation bar offers the game modes alone
inline constexpr int VersusOffered = 18;   // the game modes menu points at the versus card
inline constexpr int VersusEntered = 19;   // the versus screen was entered
inline constexpr int LeaveVersus = 20;     // the versus screen points at its back button
inline constexpr int MoreTickets = 21;     // back from versus: tickets again, then the mascot's messages
inline constexpr int SecondMessage = 22;   // the mascot's messages, one phase each
inline constexpr int ThirdMessage = 23;
inline constexpr int FourthMessage = 24;
inline constexpr int ModesOnly = 25;  // 25 to 29: the last messages, the game modes tab alone
inline constexpr int ModesSecondMessage = 26;
inline constexpr int ModesThirdMessage = 27;
inline constexpr int ModesFourthMessage = 28;
inline constexpr int LastMessage = 29;         // the last phase of the flow itself
inline constexpr int FlowDone = 30;            // the flow is finished: every tab and counter works
inline constexpr int SuperSoccerSeen = 31;     // the super-soccer screen was entered
inline constexpr int StarterPackOffered = 32;  // the last phase of a normal profile
inline constexpr int SkippedFlow = 33;         // set with the flow done by the debug cheat and the old skip
inline constexpr int EverythingOpen = 40;      // set by nothing in the game: every card of the hub opens

/// Every phase by its name, for scripts and tools that speak of phases in words.
inline constexpr std::pair<std::string_view, int> Names[] = {{"NewProfile", NewProfile},
                                                             {"TreeSeen", TreeSeen},
                                                             {"MissionOffered", MissionOffered},
                                                             {"FirstMissionWon", FirstMissionWon},
                                                             {"BackInMainMenu", BackInMainMenu},
                                                             {"UnlockANode", UnlockANode},
                                                             {"NodeUnlocked", NodeUnlocked},
                                                             {"TreeMatchPlayed", TreeMatchPlayed},
                                                             {"TicketsWaiting", TicketsWaiting},
                                                             {"CasinoTab", CasinoTab},
                                                             {"CasinoSpin", CasinoSpin},
                                                             {"StoreTab", StoreTab},
                                                             {"StoreVisited", StoreVisited},
                                                             {"UpgradeTab", UpgradeTab},
                                                             {"UpgradeButtons", UpgradeButtons},
                                                             {"ModesTab", ModesTab},
                                                             {"VersusOffered", VersusOffered},
                                                             {"VersusEntered", VersusEntered},
                                                             {"LeaveVersus", LeaveVersus},
                                                             {"MoreTickets", MoreTickets},
                                                             {"SecondMessage", SecondMessage},
                                                             {"ThirdMessage", ThirdMessage},
                                                             {"FourthMessage", FourthMessage},
                                                             {"ModesOnly", ModesOnly},
                                                             {"ModesSecondMessage", ModesSecondMessage},
                                                             {"ModesThirdMessage", ModesThirdMessage},
                                                             {"ModesFourthMessage", ModesFourthMessage},
                                                             {"LastMessage", LastMessage},
                                                             {"FlowDone", FlowDone},
                                                             {"SuperSoccerSeen", SuperSoccerSeen},
                                                             {"StarterPackOffered", StarterPackOffered},
                                                             {"SkippedFlow", SkippedFlow},
                                                             {"EverythingOpen", EverythingOpen}};

constexpr std::optional<int> Named(std::string_view name) {
    for (const auto& [named, phase] : Names)
        if (named == name) return phase;
    return std::nullopt;
}

constexpr std::string_view NameOf(int phase) {
    for (const auto& [named, value] : Names)
        if (value == phase) return named;
    return {};
}

/// True while the profile is still in the flow's early stretch on the tree and the older menus.
constexpr bool EarlyStretch(int phase) {
    return phase <= NodeUnlocked;
}
}  // namespace GamePhase

}  // namespace kelto
