#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace kelto {

/// Where copied text goes: the system's clipboard, or a stand-in.
class ClipboardHost {
public:
    virtual ~ClipboardHost() = default;
    /// Whether the text is now on the clipboard.
    virtual bool SetText(const std::string& text) = 0;
    /// What the clipboard holds; empty when it holds no text or cannot be read.
    virtual std::string Text() = 0;
};

namespace Clipboard {

/// Puts the text on the clipboard; whether it got there.
bool SetText(std::string_view text);
std::string Text();
/// Replaces the host (tests keep the text in memory); none restores the system's.
void Use(std::unique_ptr<ClipboardHost> host);

}  // namespace Clipboard
}  // namespace kelto
