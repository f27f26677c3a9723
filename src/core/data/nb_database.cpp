/*
 * Binds the database's content fields to its members and answers which test device is set. The
 * asset fields come in pairs, a release one and a Debug one, and the header's accessors choose
 * between them by build type.
 */
#include "core/data/nb_database.h"

#include "engine/base/build_flags.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM_AS(Devices, NBUtils::Devices, none, ios_IPhone10, android_S8);
KELTO_COMPONENT(NBDatabase);

// Fill both fields of a pair in content: a debug build reads only the Debug one and does not fall
// back to the release asset.
void NBDatabase::Describe(Type<NBDatabase>& type) {
    type.Field("testDevice", &NBDatabase::_testDevice)
        .Field("adData", &NBDatabase::_adData)
        .Field("adDataDebug", &NBDatabase::_adDataDebug)
        .Field("tournamentData", &NBDatabase::_tournamentData)
        .Field("tournamentDataDebug", &NBDatabase::_tournamentDataDebug)
        .Field("aiLeaderboardData", &NBDatabase::_aiLeaderboardData)
        .Field("aiLeaderboardDataDebug", &NBDatabase::_aiLeaderboardDataDebug)
        .Field("IAPData", &NBDatabase::_IAPData)
        .Field("IAPDataDebug", &NBDatabase::_IAPDataDebug)
        .Field("offerData", &NBDatabase::_offerData)
        .Field("offerDataDebug", &NBDatabase::_offerDataDebug);
}

// The co_await makes this function a coroutine and gives the step its one frame; nothing is loaded
// here.
Routine NBDatabase::Init() {
    co_await NextFrame();
}

// Static, so callers need no instance; the null check lets layout code ask before the database
// exists. The build type is not tested here.
NBUtils::Devices NBDatabase::GetTestDevice() {
    const NBDatabase* database = Instance();
    return database ? database->_testDevice : NBUtils::Devices::none;
}

}  // namespace kelto
