#pragma once
#include <string>
#include <string_view>

namespace kelto {

enum class FontFace;

/// What the localized labels and the typewriter write into: the text element on the same object. The canvas's text
/// component is that element; until it joins, anything that shows a text and a font can stand in.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual const std::string& GetText() const = 0;
    virtual void SetFont(FontFace font) = 0;
};

}  // namespace kelto
