/*
 * Each new state first picks a sprite for each listed image, then a position for each listed
 * object, and last goes on to the sound button. An entry whose reference is null is skipped, so
 * the lists may have gaps. Subclasses hook in through `SpriteSwapped`, which runs once for each
 * image that took a sprite, not once for each state.
 */
#include "ui/buttons/multi_image_button.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

using SwappableImage = MultiImageButton::SwappableImage;
using OffsettableObject = MultiImageButton::OffsettableObject;
KELTO_STRUCT(SwappableImage);
KELTO_STRUCT(OffsettableObject);
KELTO_COMPONENT(MultiImageButton);

void SwappableImage::Describe(Type<SwappableImage>& type) {
    type.Field("image", &SwappableImage::image)
        .Field("normalSprite", &SwappableImage::normalSprite)
        .Field("disabledSprite", &SwappableImage::disabledSprite)
        .Field("highlightedSprite", &SwappableImage::highlightedSprite)
        .Field("pressedSprite", &SwappableImage::pressedSprite);
}

void OffsettableObject::Describe(Type<OffsettableObject>& type) {
    type.Field("obj", &OffsettableObject::obj)
        .Field("normalPos", &OffsettableObject::normalPos)
        .Field("pressedPos", &OffsettableObject::pressedPos)
        .Field("highlightedPos", &OffsettableObject::highlightedPos);
}

void MultiImageButton::Describe(Type<MultiImageButton>& type) {
    type.Field("otherImagesToSwap", &MultiImageButton::otherImagesToSwap)
        .Field("objectsToOffset", &MultiImageButton::objectsToOffset);
}

// A highlighted image without a highlighted sprite shows its normal one; the disabled state swaps nothing.
void MultiImageButton::StateChanged(SelectionState state) {
    for (const SwappableImage& swap : otherImagesToSwap) {
        UiImage* image = swap.image.Get();
        if (!image) continue;
        const std::string* sprite = nullptr;
        // The look the image really takes, which can differ from the button's state: a highlighted
        // button whose entry has no highlighted sprite reports Normal, so a subclass matches the
        // sprite on screen.
        SelectionState shown = state;
        if (state == SelectionState::Pressed)
            sprite = &swap.pressedSprite;
        else if (state == SelectionState::Highlighted && !swap.highlightedSprite.empty())
            sprite = &swap.highlightedSprite;
        else if (state == SelectionState::Highlighted || state == SelectionState::Normal) {
            sprite = &swap.normalSprite;
            shown = SelectionState::Normal;
        } else if (state == SelectionState::Disabled) {
            // A button that cannot be pressed looks it: its own sprite where it has one, not a darkened face.
            sprite = &swap.disabledSprite;
        }
        // An entry without a sprite for this state keeps its image and also makes no
        // `SpriteSwapped` call.
        if (!sprite || sprite->empty()) continue;
        image->sprite = *sprite;
        SpriteSwapped(shown);
    }
    // Disabled has no position of its own, so an object stays where the state before put it.
    for (const OffsettableObject& offset : objectsToOffset) {
        RectTransform* moved = offset.obj.Get();
        if (!moved) continue;
        if (state == SelectionState::Pressed)
            moved->anchoredPosition = offset.pressedPos;
        else if (state == SelectionState::Highlighted)
            moved->anchoredPosition = offset.highlightedPos;
        else if (state == SelectionState::Normal)
            moved->anchoredPosition = offset.normalPos;
    }
    // Runs last, so listeners told from here that the button is interactable find the images and
    // objects already in their new state.
    SoundButton::StateChanged(state);
}

}  // namespace kelto
