/*
 * Keeps one offer banner in the container in step with the offer manager. The first banner is
 * placed on creation; after that, each `OfferChanged` event received while enabled starts a
 * routine that removes the old banner and then asks the manager for the current offer.
 * `activeOffer` links the two halves, as it tells the routine whether there is a banner to remove
 * first.
 */
#include "economy/offers/offer_rotator.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "economy/offers/offer_data.h"
#include "economy/offers/offer_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(OfferRotator);

void OfferRotator::Describe(Type<OfferRotator>& type) {
    type.Field("OfferContainer", &OfferRotator::OfferContainer, Required);
}

void OfferRotator::OnCreate() {
    if (OfferManager* manager = OfferManager::Instance()) PlaceBanner(manager->GetActiveOffer());
}

void OfferRotator::OnEnable() {
    NBKeltoEventManager::AddObserver(*this, NBKeltoOfferEvents::OfferChanged);
}

void OfferRotator::OnDisable() {
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoOfferEvents::OfferChanged);
}

void OfferRotator::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoOfferEvents::OfferChanged)) Start(OfferChanged());
}

Routine OfferRotator::OfferChanged() {
    if (activeOffer) co_await DestroyOldOffer();
    OfferManager* manager = OfferManager::Instance();
    // Asked for after the shrinking, so an offer that changed meanwhile is the one shown.
    co_await SetOffer(manager ? manager->GetActiveOffer() : nullptr);
}

Routine OfferRotator::DestroyOldOffer() {
    // The routine holds its own reference because `activeOffer` may point to another banner before
    // the shrinking ends; the comparison below then leaves that newer one alone.
    Ref<SceneObject> banner = activeOffer;
    co_await NextFrame();
    // Shrinks to nothing in about a second of game time.
    for (float scale = 1; banner; co_await NextFrame()) {
        // Frames of 0.25 s give 0.75, 0.5, 0.25 and then removal, so a zero or negative scale is
        // never applied.
        scale -= Time::Delta();
        if (scale <= 0) {
            SceneObject::Destroy(*banner);
            if (activeOffer.Get() == banner.Get()) activeOffer = {};
            co_return;
        }
        banner->SetLocalScale({scale, scale, 1});
    }
}

Routine OfferRotator::SetOffer(const OfferBase* offer) {
    if (!offer || !offer->OfferPrefab()) co_return;
    PlaceBanner(offer);
    co_await NextFrame();
}

void OfferRotator::PlaceBanner(const OfferBase* offer) {
    if (!offer || !offer->OfferPrefab() || !OfferContainer) return;
    SceneObject& banner = Assets::Instantiate(*offer->OfferPrefab(), {}, OfferContainer.Get());
    banner.SetLocalScale({1, 1, 1});
    if (auto* rect = banner.Get<RectTransform>()) {
        const RectTransformAnchors& anchors = offer->CanvasAnchors();
        rect->anchorMin = {anchors.xMin, anchors.yMin};
        rect->anchorMax = {anchors.xMax, anchors.yMax};
        // With no extra size and no offset the banner fills its anchors exactly: x from 0 to 0.5
        // is the left half of the container.
        rect->sizeDelta = {0, 0};
        rect->anchoredPosition = {0, 0};
    }
    activeOffer = Ref<SceneObject>(banner);
}

}  // namespace kelto
