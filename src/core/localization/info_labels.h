#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

template <class T>
class Type;
class AdvertisingIdRequest;

/// The version as the release notes stamp it.
struct VersionNumberAndBuildTimeStamp {
    static constexpr const char* VERSION_NUMBER = "v2.19.0 23-04-2019 10:49";
};

/// Shows "v 2.19.0" (".bN" after it for a numbered build) on its text.
class VersionLabel : public Component {
public:
    static void Describe(Type<VersionLabel>& type);
    /// "v " and the version, with ".b" and the build when there is one.
    static std::string Text();

private:
    void OnStart() override;
};

/// The debug builds' sheet of versions: the profile's, this build's and, once known, the store's newest.
class VersionNumberLabel : public Component {
public:
    static void Describe(Type<VersionNumberLabel>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    bool addedStore = false;
};

/// Today's day of the month, two digits.
class DateLabel : public Component {
public:
    static void Describe(Type<DateLabel>& type);

private:
    void OnStart() override;
};

/// What a player copies for support: the device, its address, the platform and the ids the game is known by.
class DeviceInfoLabel : public Component {
public:
    static void Describe(Type<DeviceInfoLabel>& type);

    /// Raised when the text has been filled.
    Event<> OnDataFill;
    bool HasDeviceAllInfo() const { return _hasDeviceInfo; }
    void SetHasDeviceAllInfo(bool value) { _hasDeviceInfo = value; }

    /// Fills the text once both ids are known; until then the label reads "loading".
    void FillDeviceInfo();
    /// The last address the machine's own name resolves to, or empty.
    static std::string GetIP();

    std::string adId = "empty";
    /// The id at the messaging back end; none is set in this game, so the label stays at "loading".
    std::string firebaseId = "empty";

private:
    void OnStart() override;
    void OnFrame() override;

    bool _hasDeviceInfo = false;
    std::shared_ptr<AdvertisingIdRequest> _request;
};

}  // namespace kelto
