/*
 * Registers the two offer assets with the engine and describes their private fields by name, so
 * that data can fill objects whose own interface is read-only; both `Describe` methods cover every
 * field of their class.
 */
#include "economy/offers/offer_data.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_DATA(OfferBase);
KELTO_DATA(OfferData);

void OfferBase::Describe(Type<OfferBase>& type) {
    type.Field("_id", &OfferBase::_id)
        .Field("_offerPrefab", &OfferBase::_offerPrefab)
        .Field("_canvasAnchors", &OfferBase::_canvasAnchors);
}

void OfferData::Describe(Type<OfferData>& type) {
    type.Field("_id", &OfferData::_id)
        .Field("_secondsBetweenRotations", &OfferData::_secondsBetweenRotations)
        .Field("_checkTimeOnlyOnLoad", &OfferData::_checkTimeOnlyOnLoad)
        .Field("_listOfOffers", &OfferData::_listOfOffers);
}

}  // namespace kelto
