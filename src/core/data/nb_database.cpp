#include "core/data/nb_database.h"

#include "economy/boosters/ad_data.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NBDatabase);

void NBDatabase::Describe(Type<NBDatabase>& type) {
    type.Field("testDevice", &NBDatabase::_testDevice)
        .Field("adData", &NBDatabase::_adData)
        .Field("adDataDebug", &NBDatabase::_adDataDebug);
}

Routine NBDatabase::Init() {
    if (IsDebugBuild()) NBUtils::SafeZoneRectAdvanced::ForcedDevice = GetTestDevice();
    co_await NextFrame();
}

NBUtils::Devices NBDatabase::GetTestDevice() {
    const NBDatabase* database = Instance();
    return database ? database->_testDevice : NBUtils::Devices::none;
}

const kelto::AdData* NBDatabase::AdData() const {
    return IsDebugBuild() ? _adDataDebug : _adData;
}

}  // namespace kelto
