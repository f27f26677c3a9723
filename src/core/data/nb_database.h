#pragma once
#include "core/quality/cut_out_devices.h"
#include "core/utilities/singleton_base.h"

namespace kelto {

class AdData;
class IAPData;
class OfferData;
class TournamentData;
class TournamentLeaderboardAIOpponents;

/// Holds the game's tuning data assets; a debug build reads each asset's debug twin.
class NBDatabase : public SingletonBase<NBDatabase> {
public:
    static void Describe(Type<NBDatabase>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// The device the safe-area layout imitates in debug builds; none without a database.
    static NBUtils::Devices GetTestDevice();
    /// None when content names none.
    const kelto::AdData* AdData() const;
    const kelto::TournamentData* TournamentData() const;
    const TournamentLeaderboardAIOpponents* AILeaderboardData() const;
    const kelto::IAPData* IAPData() const;
    /// None until content names the banners.
    const kelto::OfferData* OfferData() const;

private:
    NBUtils::Devices _testDevice = NBUtils::Devices::none;
    const kelto::AdData* _adData = nullptr;
    const kelto::AdData* _adDataDebug = nullptr;
    const kelto::TournamentData* _tournamentData = nullptr;
    const kelto::TournamentData* _tournamentDataDebug = nullptr;
    const TournamentLeaderboardAIOpponents* _aiLeaderboardData = nullptr;
    const TournamentLeaderboardAIOpponents* _aiLeaderboardDataDebug = nullptr;
    const kelto::IAPData* _IAPData = nullptr;
    const kelto::IAPData* _IAPDataDebug = nullptr;
    const kelto::OfferData* _offerData = nullptr;
    const kelto::OfferData* _offerDataDebug = nullptr;
};

}  // namespace kelto
