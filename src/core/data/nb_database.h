#pragma once
#include "core/quality/cut_out_devices.h"
#include "core/utilities/singleton_base.h"
#include "engine/assets/named_data.h"
#include "engine/base/build_flags.h"

namespace kelto {

class AdData;
class IAPData;
class OfferData;
class TournamentData;
class TournamentLeaderboardAIOpponents;

/// Holds the game's tuning data assets; a debug build reads each asset's debug twin. The assets' classes belong to
/// the folders that use them, so the database holds each by its type's name, and each accessor hands it out as its
/// class where that class is known: `database->AdData()` in a file that includes the class.
class NBDatabase : public SingletonBase<NBDatabase> {
public:
    static void Describe(Type<NBDatabase>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// The device the safe-area layout imitates in debug builds; none without a database.
    static NBUtils::Devices GetTestDevice();
    // Each is none when content names none.
    /// The tuning of the boosters that a rewarded video buys.
    template <class T = kelto::AdData>
    const T* AdData() const {
        return Pick<T>(_adData, _adDataDebug);
    }

    /// The league's tuning: the season's name and its rounds.
    template <class T = kelto::TournamentData>
    const T* TournamentData() const {
        return Pick<T>(_tournamentData, _tournamentDataDebug);
    }

    /// The computer rivals of the league's leaderboard.
    template <class T = TournamentLeaderboardAIOpponents>
    const T* AILeaderboardData() const {
        return Pick<T>(_aiLeaderboardData, _aiLeaderboardDataDebug);
    }

    /// What a skin part costs when bought with coins.
    template <class T = kelto::IAPData>
    const T* IAPData() const {
        return Pick<T>(_IAPData, _IAPDataDebug);
    }

    /// The rotating offers of the banner area, none until content names them.
    template <class T = kelto::OfferData>
    const T* OfferData() const {
        return Pick<T>(_offerData, _offerDataDebug);
    }

private:
    // A debug build reads each asset's twin.
    template <class T, class Named>
    static const T* Pick(const Named& release, const Named& debug) {
        return (IsDebugBuild() ? debug : release).template As<T>();
    }

    NBUtils::Devices _testDevice = NBUtils::Devices::none;
    NamedData<"AdData"> _adData, _adDataDebug;
    NamedData<"TournamentData"> _tournamentData, _tournamentDataDebug;
    NamedData<"TournamentLeaderboardAIOpponents"> _aiLeaderboardData, _aiLeaderboardDataDebug;
    NamedData<"IAPData"> _IAPData, _IAPDataDebug;
    NamedData<"OfferData"> _offerData, _offerDataDebug;
};

}  // namespace kelto
