#pragma once
#include <string>
#include <string_view>

namespace kelto {

enum class FontFace;

/// Something that shows a text in a font: the canvas's `Text`, or anything else the game writes texts into.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual const std::string& GetText() const = 0;
    virtual void SetFont(FontFace font) = 0;
    virtual FontFace GetFont() const = 0;
};

}  // namespace kelto
