/*
 * Rotates the current offer on the engine's game clock and keeps the choice in the profile. `Init`
 * subscribes to events and starts a routine that compares the clock with the stored time about
 * once a second. When a turn is over, `CheckOfferState` picks an offer and raises `OfferChanged`,
 * and listeners then ask `GetActiveOffer` for it. The offer's id and the start of its turn share
 * one key, the first as a string and the second as an integer.
 */
#include "economy/offers/offer_manager.h"

#include <cmath>

#include "core/data/nb_database.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "economy/offers/offer_data.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(OfferManager);

void OfferManager::Describe(Type<OfferManager>& type) {
    type.Field("checkTimeOnlyOnLoad", &OfferManager::checkTimeOnlyOnLoad);
}

namespace {

constexpr float CheckSeconds = 1;

// Without a profile this is `nullopt`, which `CheckOfferState` must tell apart from an empty id:
// the empty one selects the first offer of the list.
std::optional<std::string> StoredId(const OfferData& data) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return std::nullopt;
    return game->GetString(data.Id());
}

int StoredTime(const OfferData& data) {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->GetInt(data.Id()) : 0;
}

// The last offer of the list with that id, as a list may name one twice.
const OfferBase* LastWithId(const OfferData& data, const std::string& id) {
    const OfferBase* found = nullptr;
    for (const OfferBase* offer : data.ListOfOffers())
        if (offer && offer->Id() == id) found = offer;
    return found;
}

}  // namespace

// Drops the fraction, so 12.9 counts as 12 and the result fits the profile's integer.
int OfferManager::GameSeconds() {
    return static_cast<int>(std::trunc(Time::Now()));
}

// The comparison is strict: with a period of 30, an elapsed 30 still waits and 31 is due. A stored
// 500 against a clock of 3 gives -497, which is due at once.
bool OfferManager::RotationDue(int elapsed, float period) {
    return elapsed < 0 || period < static_cast<float>(elapsed);
}

Routine OfferManager::Init() {
    NBKeltoEventManager::AddObserver(*this, NBKeltoOfferEvents::OfferOpened);
    NBKeltoEventManager::AddObserver(*this, NBKeltoOfferEvents::OfferClosed);
    _observing = true;
    Start(UpdateOfferStateConstantly());
    co_await NextFrame();
}

void OfferManager::OnDestroy() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoOfferEvents::OfferOpened);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoOfferEvents::OfferClosed);
}

Routine OfferManager::UpdateOfferStateConstantly() {
    co_await Seconds(CheckSeconds);
    for (;;) {
        // Looked up anew on each pass, so the loop simply waits while there is no database or
        // offer data.
        const NBDatabase* database = NBDatabase::Instance();
        const OfferData* data = database ? database->OfferData() : nullptr;
        if (!holdCheck && data && RotationDue(GameSeconds() - StoredTime(*data), data->SecondsBetweenRotations()))
            CheckOfferState(data);
        co_await Seconds(CheckSeconds);
    }
}

void OfferManager::CheckOfferState(const OfferData* data) {
    if (!data || data->ListOfOffers().empty()) return;
    const int now = GameSeconds();
    const int elapsed = now - StoredTime(*data);
    const std::optional<std::string> stored = StoredId(*data);
    const auto& offers = data->ListOfOffers();
    if (stored && stored->empty()) {
        activeOffer = offers.front();
    } else if (RotationDue(elapsed, data->SecondsBetweenRotations())) {
        int found = -1;
        if (stored)
            for (size_t i = 0; i < offers.size() && found < 0; ++i)
                if (offers[i] && offers[i]->Id() == *stored) found = static_cast<int>(i);
        // An unknown id and the last offer both lead to the start of the list: of three offers,
        // index 0 is followed by 1, and 2 by 0.
        const size_t next = found < 0 || found == static_cast<int>(offers.size()) - 1 ? 0 : found + 1;
        activeOffer = offers[next];
        if (GameManager* game = GameManager::Instance(); game && game->HasProfile() && activeOffer) {
            // Id and time are written together, as the next check measures its period from this
            // turn's start.
            game->SetString(data->Id(), activeOffer->Id());
            game->SetInt(data->Id(), now);
        }
    } else if (stored) {
        if (const OfferBase* same = LastWithId(*data, *stored)) activeOffer = same;
    }
    // Raised on each path that gets this far, even when the offer stays the same.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoOfferEvents::OfferChanged);
}

const OfferBase* OfferManager::GetActiveOffer() {
    if (activeOffer) return activeOffer;
    const NBDatabase* database = NBDatabase::Instance();
    const OfferData* data = database ? database->OfferData() : nullptr;
    if (!data) return nullptr;
    const std::optional<std::string> stored = StoredId(*data);
    // A found offer is kept for later calls; a null result is not, so the next call searches
    // again.
    if (stored) activeOffer = LastWithId(*data, *stored);
    return activeOffer;
}

void OfferManager::EventHappened(const NBEvent& event) {
    // Nothing raises the offers' accept event today; an accepted offer would make the next check rotate.
    if (event.EventName != EnumName(NBKeltoOfferEvents::OfferAccepted)) return;
    const NBDatabase* database = NBDatabase::Instance();
    if (const OfferData* data = database ? database->OfferData() : nullptr)
        if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) game->SetInt(data->Id(), 0);
}

}  // namespace kelto
