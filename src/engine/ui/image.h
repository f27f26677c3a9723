#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace kelto {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class ImageFill { Horizontal, Vertical, Radial360 };

/// A sprite, by name, in the object's rectangle; a plain tinted rectangle when it names none. Content calls it
/// `Image`; the name is taken in C++ by pictures in memory.
class UiImage : public Graphic {
public:
    using DescribedBase = Graphic;
    static void Describe(Type<UiImage>& type);
    void Draw(UiDraw& draw) const override;

    std::string sprite;  // "<group>/<name>"
    ImageType type = ImageType::Simple;
    ImageFill fillMethod = ImageFill::Horizontal;
    float fillAmount = 1;         // 0 to 1, for filled images
    bool fillFromEnd = false;     // from the right, the top, or anticlockwise
    bool preserveAspect = false;  // simple and filled images keep the sprite's shape inside the rectangle
};

}  // namespace kelto
