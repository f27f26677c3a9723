#include "economy/store/iap_data.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(IAPData);

void IAPData::Describe(Type<IAPData>& type) {
    type.Field("_id", &IAPData::_id)
        .Field("_helmetSkinCost", &IAPData::_helmetSkinCost)
        .Field("_bodySkinCost", &IAPData::_bodySkinCost)
        .Field("_tyreSkinCost", &IAPData::_tyreSkinCost);
}

}  // namespace kelto
