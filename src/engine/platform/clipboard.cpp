/*
 * Passes copied text to one replaceable host, by default the SDL clipboard. SetText and Text go to
 * whichever host Use installed last.
 */
#include "engine/platform/clipboard.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"

namespace kelto {
namespace {

/// The window system's clipboard; it needs the window's video system running.
class SystemClipboard : public ClipboardHost {
public:
    bool SetText(const std::string& text) override {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log::Warning(std::string("The clipboard took no text: ") + SDL_GetError());
            return false;
        }
        return true;
    }
    std::string Text() override {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
        // SDL hands over a string the caller must free, so it is copied before SDL_free; null
        // becomes empty text.
        char* held = SDL_GetClipboardText();
        std::string text = held ? held : "";
        SDL_free(held);
        return text;
    }
};

std::unique_ptr<ClipboardHost>& Current() {
    // The pointer itself lives on the heap and is not deleted, so static destructors at exit leave
    // the host alone.
    static auto& current = *new std::unique_ptr<ClipboardHost>(std::make_unique<SystemClipboard>());
    return current;
}

}  // namespace

namespace Clipboard {

bool SetText(std::string_view text) {
    return Current()->SetText(std::string(text));
}

std::string Text() {
    return Current()->Text();
}

void Use(std::unique_ptr<ClipboardHost> host) {
    Current() = host ? std::move(host) : std::make_unique<SystemClipboard>();
}

}  // namespace Clipboard
}  // namespace kelto
