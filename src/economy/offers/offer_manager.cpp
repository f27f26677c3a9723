#include "economy/offers/offer_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(OfferManager);

void OfferManager::Describe(Type<OfferManager>&) {}

Routine OfferManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
