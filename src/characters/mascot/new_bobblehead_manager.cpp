/*
 * Picks which mascot message comes next and carries out what its button asks for. GetBobbleMessage
 * walks the ordinary messages in a circle, under a pacing rule and a limit for each message, while
 * GetFTFBobbleMessage looks up the first-time flow's bubble by its step. The rotation's position
 * and the counts of showings live in the player's profile; the pacing is kept in memory and starts
 * afresh with Init. Picking a message does not count it as shown: UpdateShownMessage has to be
 * called for that.
 */
#include "characters/mascot/new_bobblehead_manager.h"

#include <stdexcept>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/scenes/menu_ids.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/platform/links.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

using MessageType = NewBobbleheadManager::BobbleheadMessageType;
KELTO_ENUM_AS(BobbleheadMessageType, MessageType, TitleDescriptionWith1Button, TitleDescriptionAndImageWith1Button,
              Unique, FirstTimeFlow);
KELTO_ENUM(BobbleheadParameterType, none, url, urlPlatformSpecific, VKCrosspromo, ARCrosspromo, Facebook, WhatsNew,
           Navigate);
KELTO_COMPONENT(NewBobbleheadManager);
KELTO_DATA(BobbleheadMessage);

namespace {

// The counts inside the profile, created on first use; null without a profile. The pointer leads
// into the profile's own data, so fetch it anew for each use instead of keeping it.
SerializableDictionary<int32_t, int32_t>* ShownCounts() {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return nullptr;
    if (!p->ShownBobbleheadMessages) p->ShownBobbleheadMessages.emplace();
    return &*p->ShownBobbleheadMessages;
}

}  // namespace

void BobbleheadMessage::Describe(Type<BobbleheadMessage>& type) {
    type.Field("name", &BobbleheadMessage::name)
        .Field("messageType", &BobbleheadMessage::messageType)
        .Field("title", &BobbleheadMessage::title)
        .Field("id", &BobbleheadMessage::id)
        .Field("titleReplacements", &BobbleheadMessage::titleReplacements)
        .Field("description", &BobbleheadMessage::description)
        .Field("descriptionReplacements", &BobbleheadMessage::descriptionReplacements)
        .Field("parameterType", &BobbleheadMessage::parameterType)
        .Field("parameterData1", &BobbleheadMessage::parameterData1)
        .Field("parameterData2", &BobbleheadMessage::parameterData2)
        .Field("image", &BobbleheadMessage::image)
        .Field("showNTimes", &BobbleheadMessage::showNTimes);
}

void NewBobbleheadManager::Describe(Type<NewBobbleheadManager>& type) {
    type.Field("Messages", &NewBobbleheadManager::_messages)
        .Field("FirstTimeFlowMessages", &NewBobbleheadManager::_firstTimeFlowMessages)
        .Field("crossPromoLink", &NewBobbleheadManager::crossPromoLink);
}

// Restarts the pacing: two messages may come without a wait, and clearing readyToShow makes the
// next request read the rotation's position from the profile again.
Routine NewBobbleheadManager::Init() {
    Log::Info("Bobblehead Manager Init");
    readyToShow = false;
    messagesToShow = 2;
    co_await NextFrame();
}

DateTicks NewBobbleheadManager::Now() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetServerOrDeviceTime() : Clock::LocalNow();
}

// Called by the first request after Init, so the position is taken from the profile as it stands
// then. Without a profile the rotation begins at the first message.
void NewBobbleheadManager::MakeReadyToShow() {
    readyToShow = true;
    const PlayerDataObject* p = GameManager::Profile();
    messageIndx = p ? p->CurrentBobbleheadIndex : -1;
    // A saved position past the end of the list (it may have grown shorter) counts as none.
    if (messageIndx < -1 || messageIndx >= static_cast<int>(_messages.size())) messageIndx = -1;
    lastShownMessage = 0;
}

const BobbleheadMessage* NewBobbleheadManager::GetBobbleMessage() {
    if (!readyToShow) MakeReadyToShow();
    // The first two calls skip the clock, and each uses up its turn even if it finds nothing.
    // After them a gap of exactly 5 minutes is still too short.
    if (messagesToShow <= 0) {
        const double minutes = static_cast<double>(Now() - lastShownMessage) / (60.0 * TicksPerSecond);
        if (minutes <= MinutesBetweenMessages) return nullptr;
    }
    if (messagesToShow > 0) --messagesToShow;

    const int count = static_cast<int>(_messages.size());
    const BobbleheadMessage* found = nullptr;
    if (count > 0) {
        // With three messages and start 1, the walk tries 2, then 0, and stops on reaching 1
        // again. With start -1 it tries 0, 1 and 2 and stops when the position wraps to 0. A list
        // of one tries its only message again.
        const int start = messageIndx;
        int position = start + 1 >= count ? 0 : start + 1;
        for (;;) {
            const BobbleheadMessage* message = _messages[static_cast<size_t>(position)];
            if (message && CanShowMessage(*message)) {
                found = message;
                break;
            }
            position = position + 1 >= count ? 0 : position + 1;
            // Back at the start, or past the end when there was none: nothing to show.
            if (position == start || (start < 0 && position == 0)) {
                position = start;
                break;
            }
        }
        messageIndx = position;
    }
    // Written even when nothing was found, and only to the profile in memory; no save is requested
    // here.
    if (PlayerDataObject* p = GameManager::Profile()) p->CurrentBobbleheadIndex = messageIndx;
    // A search without a result leaves the time alone, so the next call may search again at once.
    if (found) lastShownMessage = Now();
    return found;
}

// Outside the pacing, the rotation and the limits: the same step gives the same bubble however
// often it is asked for. If two share an id, the first in the list wins.
const BobbleheadMessage* NewBobbleheadManager::GetFTFBobbleMessage(int gamePhase) {
    if (!readyToShow) MakeReadyToShow();
    for (const BobbleheadMessage* message : _firstTimeFlowMessages)
        if (message && message->Id() == gamePhase) return message;
    return nullptr;
}

bool NewBobbleheadManager::CanShowMessage(const BobbleheadMessage& message) {
    // A limit of 0 or less means no limit. With a limit of 3 the message passes at counts 0, 1 and
    // 2 and is refused at 3.
    if (message.ShowNTimes() > 0 && TimesShown(message.Id()) >= message.ShowNTimes()) return false;
    // Both kinds of cross-promotion are kept out of the rotation, whatever their limit.
    return message.ParameterType() != BobbleheadParameterType::VKCrosspromo &&
           message.ParameterType() != BobbleheadParameterType::ARCrosspromo;
}

int NewBobbleheadManager::TimesShown(int id) {
    SerializableDictionary<int32_t, int32_t>* counts = ShownCounts();
    if (!counts) return 0;
    if (const int32_t* count = counts->Find(id)) return *count;
    // Asking about an unknown id writes a zero entry to the profile, so this is not a pure read.
    counts->Add(id, 0);
    return 0;
}

void NewBobbleheadManager::UpdateShownMessage(int id) {
    SerializableDictionary<int32_t, int32_t>* counts = ShownCounts();
    if (!counts) return;
    if (int32_t* count = counts->Find(id)) {
        ++*count;
    } else {
        counts->Add(id, 1);
    }
}

void NewBobbleheadManager::DoButtonStuff(const BobbleheadMessage& message) {
    switch (message.ParameterType()) {
        case BobbleheadParameterType::none:
        case BobbleheadParameterType::Facebook:
        case BobbleheadParameterType::WhatsNew: return;
        case BobbleheadParameterType::url: Links::Open(message.ParameterData1()); return;
        case BobbleheadParameterType::urlPlatformSpecific: Links::Open(message.ParameterData2()); return;
        case BobbleheadParameterType::VKCrosspromo: Links::Open(crossPromoLink); return;
        case BobbleheadParameterType::ARCrosspromo:
            if (const GameManager* game = GameManager::Instance())
                if (auto link = game->CrossPromoLinks.find("AR"); link != game->CrossPromoLinks.end())
                    Links::Open(link->second);
            return;
        case BobbleheadParameterType::Navigate: OnClickNavigate(message.ParameterData1()); return;
    }
    // There is no default case, so only a number outside the enum, such as one cast from bad data,
    // gets here.
    throw std::out_of_range("a mascot message's button of no known kind");
}

// Any other word does nothing.
void NewBobbleheadManager::OnClickNavigate(const std::string& where) {
    if (where == "supersoccer") {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Navigate, Menus::SuperSoccerMenu);
    } else if (where == "upgrade") {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Navigate, Menus::CharacterUpgrade);
    }
}

}  // namespace kelto
