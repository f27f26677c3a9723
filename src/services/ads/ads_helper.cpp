#include "services/ads/ads_helper.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AdsHelper);

void AdsHelper::Describe(Type<AdsHelper>&) {}

Routine AdsHelper::Initialize() {
    co_await NextFrame();
}

}  // namespace kelto
