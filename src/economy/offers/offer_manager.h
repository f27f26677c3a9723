#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"

namespace kelto {

class OfferBase;
class OfferData;

/// Decides which offer of the banner is current and keeps it in the profile: every few seconds of game time the
/// next offer of the list takes its turn. The banners themselves are `OfferRotator`'s.
class OfferManager : public SingletonBase<OfferManager>, public INBEventObserver {
public:
    static void Describe(Type<OfferManager>& type);
    /// Its step of the start-up: starts the check and ends after one frame.
    Routine Init();

    /// The current offer; until one is known, the one whose id the profile keeps (none without it).
    const OfferBase* GetActiveOffer();
    /// Chooses the current offer from `data` and announces it with `OfferChanged`.
    void CheckOfferState(const OfferData* data);

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "OfferManager"; }

    /// The engine's game time in whole seconds, as the rotation stores it.
    static int GameSeconds();

private:
    void OnDestroy() override;
    Routine UpdateOfferStateConstantly();
    /// The rotation is due: the time went back (a new run) or the period has passed.
    static bool RotationDue(int elapsed, float period);

    bool checkTimeOnlyOnLoad = false;  // nothing sets or reads it
    const OfferBase* activeOffer = nullptr;
    bool holdCheck = false;  // while set the periodic check is skipped; nothing sets it
    bool _observing = false;
};

}  // namespace kelto
