#pragma once
#include <string>

namespace kelto {

/// The clipboard for developers' tools.
class EditorBoard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace kelto
