#pragma once
#include <string>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// The league's tuning: the season's name and its rounds.
class TournamentData : public DataAsset {
public:
    static void Describe(Type<TournamentData>& type);

    const std::string& Id() const { return _id; }
    int MaxRounds() const { return _maxRounds; }

private:
    std::string _id = "Season2";
    int _maxRounds = 5;
};

}  // namespace kelto
