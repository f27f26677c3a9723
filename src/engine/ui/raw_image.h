#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/ui/graphic.h"

namespace kelto {

/// A texture shown whole, or a part of it: a render texture's picture, a preview stage.
class RawImage : public Graphic {
public:
    using DescribedBase = Graphic;
    static void Describe(Type<RawImage>& type);
    void Draw(UiDraw& draw) const override;

    std::string texture;          // the sprite library's name for it; render textures are added there by name
    Rect uvRect{{0, 0}, {1, 1}};  // the part shown, as fractions of the texture
};

}  // namespace kelto
