#pragma once
#include <string>
#include <string_view>

#include "core/utilities/singleton_base.h"

namespace kelto {

class RemoteSettings;

/// Tuning from outside the build, read by key with a default, and announced on the event bus when values arrive.
class NobrechtRemoteSettingsManager : public SingletonBase<NobrechtRemoteSettingsManager> {
public:
    static void Describe(Type<NobrechtRemoteSettingsManager>& type);

    /// Its step of the start-up: announces values that arrived before it, and ends after one frame.
    Routine Init();
    /// The service has delivered values: announced now, or by `Init` when it has not run yet.
    void HandleRemoteUpdate();

    /// The service's value for a key it has, else the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static bool GetBool(std::string_view key, bool defaultvalue);
    /// The service itself, made on first use from the data folder.
    static RemoteSettings& Service();

    bool Initialized() const { return initialized; }
    bool Updated() const { return updated; }

private:
    void OnEnable() override;
    void Announce();

    bool initialized = false;
    bool updated = false;
};

}  // namespace kelto
