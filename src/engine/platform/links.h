#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace kelto {

/// Hands a web or mail address to something outside the game.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Whether it started; the address has been checked already.
    virtual bool Open(const std::string& url) = 0;
};

/// The system's own browser or mail program, through xdg-open. The address is one argument of the program, never
/// a line for a shell, so nothing in it runs.
class SystemLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

namespace Links {

/// Whether an address is one the game opens: http, https or mailto, with no spaces or control characters in it.
bool IsOpenable(std::string_view url);
/// Opens the address if it is openable; whether the opener started.
bool Open(std::string_view url);
/// Replaces the opener (the driver records links instead of starting a browser); none restores the system's.
void Use(std::unique_ptr<LinkOpener> opener);

}  // namespace Links
}  // namespace kelto
