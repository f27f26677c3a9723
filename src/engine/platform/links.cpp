/*
 * Screens an address by its scheme and characters, then passes it to the current opener, one
 * object for the whole process. Links::Open is the gate: an address that fails IsOpenable never
 * reaches the opener. The system opener spawns a program and leaves a detached thread to collect
 * it, so success means the program started, not that a page appeared.
 */
#include "engine/platform/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace kelto {
namespace {

constexpr const char* Opener = "xdg-open";

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && url[scheme.size()] == ':' &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

// Allocated once and never destroyed, so an opener is still there while the program exits.
std::unique_ptr<LinkOpener>& Current() {
    static auto& current = *new std::unique_ptr<LinkOpener>(std::make_unique<SystemLinkOpener>());
    return current;
}

}  // namespace

bool SystemLinkOpener::Open(const std::string& url) {
    // posix_spawnp takes pointers to mutable characters, hence the local copies.
    std::string program = Opener, argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, Opener, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Error(fmt::format("Cannot open a link: {} did not start ({})", Opener, std::strerror(error)));
        return false;
    }
    // xdg-open returns once the browser has the address; someone must collect it, and the game must not wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

namespace Links {

bool IsOpenable(std::string_view url) {
    const bool scheme = HasScheme(url, "http") || HasScheme(url, "https") || HasScheme(url, "mailto");
    return scheme && std::none_of(url.begin(), url.end(),
                                  [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Error(fmt::format("Not opening a link that is no web or mail address ({} characters)", url.size()));
        return false;
    }
    return Current()->Open(std::string(url));
}

void Use(std::unique_ptr<LinkOpener> opener) {
    Current() = opener ? std::move(opener) : std::make_unique<SystemLinkOpener>();
}

}  // namespace Links
}  // namespace kelto
