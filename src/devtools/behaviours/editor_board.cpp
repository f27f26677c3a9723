/*
 * Passes text to and from the platform's clipboard and keeps no copy of its own.
 */
#include "devtools/behaviours/editor_board.h"

#include "engine/platform/clipboard.h"

namespace kelto {

void EditorBoard::SetText(const std::string& text) {
    Clipboard::SetText(text);
}

std::string EditorBoard::GetText() {
    return Clipboard::Text();
}

}  // namespace kelto
