#pragma once
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace kelto {

class IAPContent;
template <class T>
class Type;

/// The picture of a prize tier on the season's bar.
enum class PrizeIcon { QuestionMark = 0, Skin = 1, Spin = 2, Coins = 3, Custom = 4 };

/// One prize: what it grants and whether it is still granted (without consumables) once its season has ended.
class TournamentPrize : public DataAsset {
public:
    static void Describe(Type<TournamentPrize>& type);
    const std::string& Id() const { return _id; }
    bool Refundable() const { return _refundable; }
    const std::vector<const IAPContent*>& ContentPackage() const { return _contentPackage; }

    std::string _id;
    bool _refundable = false;
    std::vector<const IAPContent*> _contentPackage;
};

/// A step of the season's prize track: reached at its points, opened once.
struct TournamentPrizeTier {
    static void Describe(Type<TournamentPrizeTier>& type);
    int RequiredPoints() const { return _requiredPoints; }
    PrizeIcon Icon() const { return _icon; }
    const std::string& CustomIconName() const { return _customIconName; }
    const std::vector<const TournamentPrize*>& Prizes() const { return _prizes; }

    int _requiredPoints = 0;
    PrizeIcon _icon = PrizeIcon::QuestionMark;
    std::string _customIconName;
    std::vector<const TournamentPrize*> _prizes;
};

/// A season's prize track: its tiers in rising points, the last at the season's maximum.
class SeasonTournamentPrizes : public DataAsset {
public:
    static void Describe(Type<SeasonTournamentPrizes>& type);
    const std::string& Id() const { return _id; }
    int MaxmimumPrizePoints() const { return _maxmimumPrizePoints; }
    const std::vector<TournamentPrizeTier>& Tiers() const { return _tiers; }

    std::string _id;
    int _maxmimumPrizePoints = 0;
    std::vector<TournamentPrizeTier> _tiers;
};

}  // namespace kelto
