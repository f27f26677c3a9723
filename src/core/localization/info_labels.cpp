/*
 * Fills labels with the version, the day of the month and device details. Each component looks for
 * a text target from its owner and writes nothing if there is none. Version and date are written
 * once at the start, while two labels finish later by polling in OnFrame: one waits for the
 * store's version, the other for the advertising id, from which FillDeviceInfo composes the whole
 * text.
 */
#include "core/localization/info_labels.h"

#include <fmt/format.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/current_bundle_version.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_label.h"
#include "core/utilities/debug.h"
#include "engine/base/build_flags.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/text_target.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(VersionLabel);
KELTO_COMPONENT(VersionNumberLabel);
KELTO_COMPONENT(DateLabel);
KELTO_COMPONENT(DeviceInfoLabel);

void VersionLabel::Describe(Type<VersionLabel>&) {}
void VersionNumberLabel::Describe(Type<VersionNumberLabel>&) {}
void DateLabel::Describe(Type<DateLabel>&) {}
void DeviceInfoLabel::Describe(Type<DeviceInfoLabel>& type) {
    type.Field("firebaseId", &DeviceInfoLabel::firebaseId);
}

// Version "1.2" with build "7" reads "v 1.2.b7"; an empty build leaves the suffix out.
std::string VersionLabel::Text() {
    std::string text = "v " + std::string(CurrentBundleVersion::version);
    if (!CurrentBundleVersion::build.empty()) text += ".b" + std::string(CurrentBundleVersion::build);
    return text;
}

void VersionLabel::OnStart() {
    if (TextTarget* text = FindTextTarget(Owner())) text->SetText(Text());
}

void VersionNumberLabel::OnStart() {
    GameManager* game = GameManager::Instance();
    const std::string saved = game && game->HasProfile() ? game->PlayerData().saveVersion.value_or("") : std::string();
    // The text ends with "Store: " because OnFrame appends the store's version right behind it.
    if (TextTarget* text = FindTextTarget(Owner()))
        text->SetText(
            fmt::format("Versions: \nPlayerData: {}\nBundle: {}\nStore: ", saved, CurrentBundleVersion::version));
    // Outside debug builds the whole owner object is destroyed, not just this component.
    if (!IsDebugBuild()) SceneObject::Destroy(Owner());
}

void VersionNumberLabel::OnFrame() {
    // Without this flag the store's version would be appended again on every frame.
    if (addedStore) return;
    GameManager* game = GameManager::Instance();
    if (!game || game->vkStoreInfo.currentStoreVersion.empty()) return;
    if (TextTarget* text = FindTextTarget(Owner()))
        text->SetText(text->GetText() + game->vkStoreInfo.currentStoreVersion);
    // Set even when no text target was found, so the search is not repeated.
    addedStore = true;
}

void DateLabel::OnStart() {
    // Padded to two digits, so the 5th shows as "05". It is read once and does not change at
    // midnight while the label stays.
    if (TextTarget* text = FindTextTarget(Owner()))
        text->SetText(fmt::format("{:02}", CalendarFromTicks(Clock::LocalNow()).day));
}

void DeviceInfoLabel::OnStart() {
    if (TextTarget* text = FindTextTarget(Owner())) {
        LocalizationManager* texts = LocalizationManager::Instance();
        text->SetText(texts ? texts->GetString("loading") : "loading");
    }
    // OnFrame collects the answer; until then the label keeps its loading text.
    _request = RequestAdvertisingId();
}

void DeviceInfoLabel::OnFrame() {
    if (!_request || !_request->IsDone()) return;
    const auto answer = _request->Result();
    // The answer was copied out first. Dropping the request makes later frames return at the check
    // above, so the label is filled once.
    _request.reset();
    adId = answer ? answer->id : std::string();
    // The id itself stays out of the log: it follows the player across apps.
    Debug::Log(fmt::format("advertisingId received ({}), tracking limited: {}", adId.empty() ? "none" : "given",
                           answer && answer->trackingLimited));
    FillDeviceInfo();
}

void DeviceInfoLabel::FillDeviceInfo() {
    TextTarget* text = FindTextTarget(Owner());
    // The word "empty" in either id stops the fill and leaves the loading text, while a string
    // without characters passes: a missing advertising id just shows as a blank.
    if (adId == "empty" || firebaseId == "empty" || !text) return;
    GameManager* game = GameManager::Instance();
    const std::string playfab = game && game->HasProfile() ? game->PlayerData().playfabID.value_or("") : std::string();
    text->SetText(fmt::format("device: {}\nip_address: {}\nplatform: {}\nplayfab_id: {}\nad_id: {}\nfirebase_id: {}",
                              Device::Id(), GetIP(), "Linux", playfab, adId, firebaseId));
    OnDataFill.Raise();
    _hasDeviceInfo = true;
}

std::string DeviceInfoLabel::GetIP() {
    // Zeroed, and one byte longer than the length passed on, so the name stays terminated even if
    // it is cut short.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return {};
    addrinfo hints{};
    // Naming one socket type keeps getaddrinfo from listing the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0) return {};
    std::string last;
    // Each address that converts to numeric form replaces the one before, so the last of the list
    // is returned, or an empty string if none converts.
    for (addrinfo* a = found; a; a = a->ai_next) {
        char address[NI_MAXHOST] = {};
        if (getnameinfo(a->ai_addr, a->ai_addrlen, address, sizeof address, nullptr, 0, NI_NUMERICHOST) == 0)
            last = address;
    }
    // The list belongs to the caller after a successful lookup, and the loop has no early exit
    // that could skip this.
    freeaddrinfo(found);
    return last;
}

}  // namespace kelto
