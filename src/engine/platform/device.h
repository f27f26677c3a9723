#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/job.h"

namespace kelto {

/// What the game may know about the machine it runs on.
namespace Device {

int ProcessorCount();
int64_t SystemMemoryMegabytes();
/// The processor's highest clock in MHz, 0 when the machine does not tell.
int ProcessorMegahertz();
/// The system's name and version, such as "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0 x86_64)".
std::string OperatingSystem();
/// The maker and model where the machine tells them, else "PC".
std::string Model();

/// The player's language in English words ("German", "English", "ChineseTraditional"), from $LANGUAGE, $LC_ALL,
/// $LC_MESSAGES and $LANG in that order; "English" for the plain C locale, "Unknown" for a language we cannot name.
std::string Language();
/// The same for a locale name such as "de_DE.UTF-8" or "zh_TW".
std::string LanguageOfLocale(std::string_view locale);

/// A random id for this installation, kept in the data folder so that it stays the same from run to run; only for
/// this run when saving is off. It tells players apart in saves, so it is never logged.
std::string Id();
/// The same, kept in the given folder; for tests.
std::string IdIn(const std::optional<std::filesystem::path>& folder);

}  // namespace Device

/// What an advertising service would know the player by.
struct AdvertisingId {
    std::string id;  // empty: this platform has none
    bool trackingLimited = true;
};

/// Asks for the advertising id. The answer always comes later, on a job, as it does where a service is asked.
class AdvertisingIdRequest : public ResultJob<AdvertisingId> {
private:
    AdvertisingId Compute() override { return {}; }
};

std::shared_ptr<AdvertisingIdRequest> RequestAdvertisingId();

}  // namespace kelto
