#pragma once
#include <string>
#include <vector>

#include "ui/buttons/sound_button.h"

namespace kelto {

class UiImage;

/// A sound button that also swaps the sprites of further images and moves further objects with its state.
class MultiImageButton : public SoundButton {
public:
    using DescribedBase = SoundButton;
    static void Describe(Type<MultiImageButton>& type);

    struct SwappableImage {
        static void Describe(Type<SwappableImage>& type);
        Ref<UiImage> image;
        std::string normalSprite, disabledSprite, highlightedSprite, pressedSprite;  // empty: left as it is
    };
    struct OffsettableObject {
        static void Describe(Type<OffsettableObject>& type);
        Ref<RectTransform> obj;
        Vec2 normalPos, pressedPos, highlightedPos;  // anchored positions
    };

    std::vector<SwappableImage> otherImagesToSwap;
    std::vector<OffsettableObject> objectsToOffset;

protected:
    void StateChanged(SelectionState state) override;
    /// After each image took its sprite for the state.
    virtual void SpriteSwapped(SelectionState) {}
};

}  // namespace kelto
