/*
 * Reads remote values by key and announces their arrival once the start-up has reached this
 * component. Two flags, one for values delivered and one for the start-up step run, let delivery
 * and start-up happen in either order: whichever comes second makes the announcement. The static
 * getters need no instance, as they go straight to the shared service.
 */
#include "core/remote/nobrecht_remote_settings_manager.h"

#include <filesystem>
#include <memory>

#include "core/events/analytics_reports.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NobrechtRemoteSettingsManager);

void NobrechtRemoteSettingsManager::Describe(Type<NobrechtRemoteSettingsManager>&) {}

RemoteSettings& NobrechtRemoteSettingsManager::Service() {
    static RemoteSettings service(Paths::DataFolder());
    return service;
}

void NobrechtRemoteSettingsManager::OnEnable() {
    // The service reads its file once, at start: a file there is the delivery of its values.
    const auto folder = Paths::DataFolder();
    // With an error code the file check reports a failure as false instead of throwing. The test
    // of the updated flag keeps a second enabling from announcing the same file again.
    std::error_code error;
    if (!updated && folder && std::filesystem::exists(*folder / RemoteSettings::FileName, error)) HandleRemoteUpdate();
}

Routine NobrechtRemoteSettingsManager::Init() {
    initialized = true;
    if (updated) Announce();
    co_await NextFrame();
}

void NobrechtRemoteSettingsManager::HandleRemoteUpdate() {
    Log::Info("UPDATED REMOTE");
    updated = true;
    if (initialized) Announce();
}

void NobrechtRemoteSettingsManager::Announce() {
    NBKeltoEventManager::AddGenericEvent(NBOrvaneEvents::RemoteSettingsUpdated);
    AnalyticsReports::RemoteSettingsTest(Service().GetString("TestVariable"));
}

std::string NobrechtRemoteSettingsManager::GetString(std::string_view key, std::string_view defaultValue) {
    // The key is looked up first so that a missing one yields the caller's default, not the
    // service's own.
    return Service().HasKey(key) ? Service().GetString(key) : std::string(defaultValue);
}

bool NobrechtRemoteSettingsManager::GetBool(std::string_view key, bool defaultvalue) {
    return Service().HasKey(key) ? Service().GetBool(key, defaultvalue) : defaultvalue;
}

}  // namespace kelto
