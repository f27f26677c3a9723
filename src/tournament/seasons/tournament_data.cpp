/*
 * Binds the names `_id` and `_maxRounds` to the asset's two private fields of defaults.
 */
#include "tournament/seasons/tournament_data.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(TournamentData);

void TournamentData::Describe(Type<TournamentData>& type) {
    type.Field("_id", &TournamentData::_id).Field("_maxRounds", &TournamentData::_maxRounds);
}

}  // namespace kelto
