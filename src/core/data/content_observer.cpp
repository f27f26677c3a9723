/*
 * Passes news of gained content on to the dialog queue. Init subscribes a handler to each kind of
 * event; the handler unpacks the payload and calls the matching method of the current DialogQueue.
 * The payload's exact type is the contract with the code that posts the event, and a mismatch is
 * reported as a fault. If no queue exists at that moment, the news is dropped and not kept for
 * later.
 */
#include "core/data/content_observer.h"

#include <array>
#include <string>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/dialog_queue.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "save/records/shared_records.h"

namespace kelto {

KELTO_COMPONENT(ContentObserver);

void ContentObserver::Describe(Type<ContentObserver>&) {}

namespace {

// A payload of the wrong shape is a bug of the granting code.
template <class T>
const T* PayloadAs(const std::any& data, const char* event) {
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type
    // only: a long is not read as an int. The result points into the event's payload, so it must
    // not be kept beyond the handler.
    const T* value = std::any_cast<T>(&data);
    if (!value) Log::Fault(std::string("The payload of ") + event + " has the wrong shape");
    return value;
}

}  // namespace

Routine ContentObserver::Init() {
    auto id = [] { return std::string("ContentObserver"); };
    auto on = [&](NBKeltoEvents event, std::function<void(const NBEvent&)> handler) {
        _observers.push_back(NBKeltoEventManager::AddObserver(id, std::move(handler), event));
    };
    // The handlers capture nothing and call static methods, so they do not depend on this object.
    on(NBKeltoEvents::Car_Gained, [](const NBEvent& e) {
        if (auto* id = PayloadAs<int>(e.EventObject, "Car_Gained")) CarRecieved(*id);
    });
    on(NBKeltoEvents::Level_Gained, [](const NBEvent& e) {
        if (auto* id = PayloadAs<int>(e.EventObject, "Level_Gained")) LevelRecieved(*id);
    });
    on(NBKeltoEvents::MaxTickets_Gained, [](const NBEvent& e) {
        if (auto* count = PayloadAs<int>(e.EventObject, "MaxTickets_Gained")) MaxTicketsRecieved(*count);
    });
    on(NBKeltoEvents::Car_Skin_Gained, [](const NBEvent& e) { CarSkinGained(e.EventObject); });
    on(NBKeltoEvents::Car_Outfit_Gained, [](const NBEvent& e) { CarOutfitGained(e.EventObject); });
    on(NBKeltoEvents::Upgrade_Points_Gained, [](const NBEvent& e) { UpgradePointGained(e.EventObject); });
    co_await NextFrame();
}

void ContentObserver::CarRecieved(int carId) {
    if (DialogQueue* dialogs = DialogQueue::Current()) dialogs->CharacterPurchased(carId);
}

void ContentObserver::LevelRecieved(int levelId) {
    if (DialogQueue* dialogs = DialogQueue::Current()) dialogs->LevelPurchased(levelId);
}

void ContentObserver::MaxTicketsRecieved(int maxTicketAmount) {
    if (DialogQueue* dialogs = DialogQueue::Current()) dialogs->MaximumTicketsPurchased(maxTicketAmount);
}

void ContentObserver::CarSkinGained(const std::any& data) {
    // The texts are, in order, the character's number, the outfit's text and the group, as
    // CarOutfitGained fills them.
    const auto* texts = PayloadAs<std::array<std::string, 3>>(data, "Car_Skin_Gained");
    if (!texts) return;
    if (DialogQueue* dialogs = DialogQueue::Current()) dialogs->SkinGained((*texts)[0], (*texts)[1], (*texts)[2]);
}

void ContentObserver::CarOutfitGained(const std::any& data) {
    const auto* texts = PayloadAs<std::array<std::string, 2>>(data, "Car_Outfit_Gained");
    if (!texts) return;
    int car = 0;
    // The character may come as a member name or as a number: "formula" is found by name, while
    // "3" fails that and is parsed by stoi.
    if (auto named = EnumFromName<CarID>((*texts)[0])) {
        car = static_cast<int>(*named);
    } else {
        try {
            // stoi throws both for text that does not start with a number and for one too large;
            // either way no dialog is queued.
            car = std::stoi((*texts)[0]);
        } catch (const std::exception&) {
            Log::Fault("Car_Outfit_Gained names no character: " + (*texts)[0]);
            return;
        }
    }
    // An outfit is announced as three skins, one for each group. The array must be exactly what
    // CarSkinGained unpacks, and the character is always passed as a number, even if it came by
    // name.
    for (const char* group : {"Helmet", "Car", "Effects"})
        CarSkinGained(std::array<std::string, 3>{std::to_string(car), (*texts)[1], group});
}

void ContentObserver::UpgradePointGained(const std::any& data) {
    const auto* numbers = PayloadAs<std::array<int, 2>>(data, "Upgrade_Points_Gained");
    if (!numbers) return;
    if (DialogQueue* dialogs = DialogQueue::Current()) dialogs->UpgradePointGained((*numbers)[0], (*numbers)[1]);
}

}  // namespace kelto
