/*
 * Answers questions about the machine from system files, sysconf, uname and the environment, and
 * keeps an id for the installation. A fact that cannot be found becomes a fallback value such as
 * 0, "PC" or "Unknown" rather than an error. Language passes the first usable variable to
 * LanguageOfLocale. Id calls IdIn once and remembers the answer; IdIn reads a stored id, or makes
 * a new one and tries to store it.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"

namespace kelto::Device {
namespace {

constexpr std::string_view IdFileName = "device-id";
constexpr size_t IdLength = 32;  // hexadecimal digits: 128 random bits

// A file that cannot be opened gives an empty line, which Model takes as not known.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        std::string name = line.substr(12);
        // An opening quote is taken to have its partner at the very end; both are cut off.
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'')) name = name.substr(1, name.size() - 2);
        return name;
    }
    return {};
}

bool IsId(std::string_view text) {
    return text.size() == IdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Each draw gives 32 bits, printed as eight digits with leading zeros kept, so four draws fill the
// id. Without the padding the length would vary and IsId could refuse the result on the next run.
std::string NewId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < IdLength) id += fmt::format("{:08x}", entropy());
    return id;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int ProcessorCount() {
    // hardware_concurrency() may return 0 when it cannot tell.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int64_t SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it has no answer. As an example, 4'194'304 pages of 4096 bytes make
    // 16384.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

int ProcessorMegahertz() {
    // The kernel's figure in kHz, else the highest "cpu MHz" line.
    std::ifstream limit("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long kilohertz = 0;
    // 4200000 kHz gives 4200. A missing file fails the read and falls through to /proc/cpuinfo.
    if (limit >> kilohertz && kilohertz > 0) return static_cast<int>(kilohertz / 1000);
    std::ifstream info("/proc/cpuinfo");
    double highest = 0;
    for (std::string line; std::getline(info, line);) {
        if (!line.starts_with("cpu MHz")) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // stod throws when no number follows the colon; that line is passed over and the highest
        // so far stands.
        try {
            highest = std::max(highest, std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
        }
    }
    return static_cast<int>(highest);
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    const std::string kernel = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    const std::string name = OsReleaseName();
    return name.empty() ? kernel : fmt::format("{} ({})", name, kernel);
}

std::string Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (product.empty()) return "PC";
    // The maker is left out when the product name already starts with it, so that it does not
    // appear twice.
    return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
}

std::string LanguageOfLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier"; only the language, the country and a script modifier matter here.
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".")));
    const std::string modifier =
        locale.find('@') == std::string_view::npos ? "" : Lower(locale.substr(locale.find('@') + 1));
    // "zh_TW.UTF-8" arrives here as "zh_tw", which splits into "zh" and "tw" and ends as
    // "ChineseTraditional"; "de" alone has no country and gives "German".
    const std::string language = name.substr(0, name.find_first_of("_-"));
    const std::string country =
        name.find_first_of("_-") == std::string::npos ? "" : name.substr(name.find_first_of("_-") + 1);
    if (language.empty() || language == "c" || language == "posix") return "English";
    if (language == "zh") {
        // The script may stand in the country's place, as in "zh-Hant"; Chinese with none of these
        // marks counts as simplified.
        const bool traditional =
            country == "tw" || country == "hk" || country == "mo" || country == "hant" || modifier == "hant";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Some languages appear under both an older and a newer code, such as "iw" and "he", or "in"
    // and "id".
    static const std::unordered_map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
        {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
        {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
        {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ms", "Malay"},      {"nb", "Norwegian"},
        {"nn", "Norwegian"}, {"no", "Norwegian"},  {"fa", "Persian"},    {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "Serbian"},    {"hr", "Croatian"},   {"sk", "Slovak"},
        {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    const auto found = names.find(language);
    return found == names.end() ? "Unknown" : found->second;
}

std::string Language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset.
        if (!value || !*value) continue;
        // $LANGUAGE lists several in order of preference; the first is the player's.
        const std::string_view first = std::string_view(value).substr(0, std::string_view(value).find(':'));
        if (!first.empty()) return LanguageOfLocale(first);
    }
    return "English";
}

std::string IdIn(const std::optional<std::filesystem::path>& folder) {
    if (!folder) return NewId();
    const auto file = *folder / IdFileName;
    std::error_code error;
    if (const auto stored = ReadWholeFile(file, error)) {
        // With no newline, find gives npos and the view covers the whole text.
        const std::string_view id = std::string_view(*stored).substr(0, stored->find('\n'));
        if (IsId(id)) return std::string(id);
        Log::Error("The stored device id is damaged; making a new one.");
    } else if (error != std::errc::no_such_file_or_directory) {
        Log::Error(fmt::format("Cannot read the device id: {}; making a new one.", error.message()));
    }
    // Reached on a first run, which logs nothing before this, and after a damaged or unreadable
    // file, which the write below then tries to replace.
    std::string id = NewId();
    if (const auto writeError = WriteFileAtomically(file, id + "\n"))
        Log::Error(fmt::format("Cannot store the device id: {}; it holds for this run only.", writeError.message()));
    return id;
}

std::string Id() {
    static std::once_flag once;
    static std::string id;
    // Runs once even when several threads ask together. With no folder or a failed store, a second
    // IdIn would make a different id.
    std::call_once(once, [] { id = IdIn(Paths::DataFolder()); });
    return id;
}

}  // namespace kelto::Device

namespace kelto {

std::shared_ptr<AdvertisingIdRequest> RequestAdvertisingId() {
    auto request = std::make_shared<AdvertisingIdRequest>();
    // The job answers with the default AdvertisingId: no id, and tracking limited.
    request->Start();
    return request;
}

}  // namespace kelto
