#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"

namespace kelto {

class OfferBase;

/// The banner area of the offers: shows the current offer's banner in its container, and when the offer manager
/// announces a change, shrinks the old banner away and puts the new one in its place.
class OfferRotator : public Component, public INBEventObserver {
public:
    static void Describe(Type<OfferRotator>& type);

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "OfferRotator"; }

    SceneObject* ActiveBanner() const { return activeOffer.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine OfferChanged();
    Routine DestroyOldOffer();
    Routine SetOffer(const OfferBase* offer);
    /// Makes the offer's banner in the container, filling the part its anchors give.
    void PlaceBanner(const OfferBase* offer);

    Ref<SceneObject> OfferContainer;
    Ref<SceneObject> activeOffer;
};

}  // namespace kelto
