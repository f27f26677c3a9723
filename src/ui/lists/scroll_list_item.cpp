/*
 * Fills a list item's label, picture and layout size from names, then optionally turns through
 * several pictures. Init, SetContent and the frame step all draw through ShowPicture, which looks
 * the sprite up by name in the running application's library. InitWithRotationArray runs Init with
 * the first picture and then switches the flip-book on.
 */
#include "ui/lists/scroll_list_item.h"

#include "core/utilities/debug.h"
#include "engine/app/application.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(ScrollListItem);

void ScrollListItem::Describe(Type<ScrollListItem>& type) {
    type.Field("nameObj", &ScrollListItem::nameObj)
        .Field("infobuttonObj", &ScrollListItem::infobuttonObj)
        .Field("imageObj", &ScrollListItem::imageObj)
        .Field("name", &ScrollListItem::name)
        .Field("sprite", &ScrollListItem::sprite)
        .Field("rotatingSprites", &ScrollListItem::rotatingSprites)
        .Field("rotate", &ScrollListItem::rotate);
}

namespace {
/// A sprite of the game's library; none without the running game.
const Sprite* FindSprite(const std::string& name) {
    const Application* app = Application::Current();
    return app ? app->Sprites().Find(name) : nullptr;
}
}  // namespace

// The picture object's screen image takes the sprite and its size; without one, its sprite renderer the sprite.
void ScrollListItem::ShowPicture(const std::string& picture) {
    SceneObject* holder = imageObj.Get();
    if (!holder) return;
    const Sprite* found = FindSprite(picture);
    // The image takes the name even when the library has no such sprite, and only its size then
    // stays. A sprite renderer needs the sprite itself, so it keeps its old picture in that case.
    if (UiImage* image = holder->Get<UiImage>()) {
        image->sprite = picture;
        if (RectTransform* rect = holder->Get<RectTransform>(); rect && found) rect->sizeDelta = found->size;
    } else if (SpriteRenderer* renderer = holder->Get<SpriteRenderer>(); renderer && found) {
        renderer->sprite = *found;
    }
}

void ScrollListItem::Init(std::string itemName, std::string itemSprite) {
    name = std::move(itemName);
    sprite = std::move(itemSprite);
    if (SceneObject* label = nameObj.Get()) {
        if (Canvas* canvas = label->Get<Canvas>()) canvas->sortOrder = 2;
        if (Text* text = label->Get<Text>()) text->text = name;
    }
    ShowPicture(sprite);
    if (SceneObject* info = infobuttonObj.Get()) info->SetActive(false);
    // An unknown sprite leaves the preferred size as it was.
    if (LayoutElement* element = Get<LayoutElement>(); element && FindSprite(sprite)) {
        element->preferredWidth = FindSprite(sprite)->size.x;
        element->preferredHeight = FindSprite(sprite)->size.y;
    }
}

void ScrollListItem::InitWithRotationArray(std::string itemName, std::vector<std::string> sprites) {
    rotatingSprites = std::move(sprites);
    // The list is stored first, because the first picture is read from the member after the
    // argument has been moved away. An empty list gives an empty picture name.
    Init(std::move(itemName), rotatingSprites.empty() ? std::string() : rotatingSprites.front());
    rotate = true;
}

void ScrollListItem::SetContent(std::string itemName, std::string itemSprite) {
    name = std::move(itemName);
    // Only logged: the empty name is still stored and shown.
    if (itemSprite.empty()) Debug::LogError("sprite null", &Owner());
    sprite = std::move(itemSprite);
    ShowPicture(sprite);
    if (LayoutElement* element = Get<LayoutElement>(); element && FindSprite(sprite)) {
        element->preferredWidth = FindSprite(sprite)->size.x;
        element->preferredHeight = FindSprite(sprite)->size.y;
    }
}

// Real time, so the flip-book turns at its pace also in slow motion, and still at time scale 0.
void ScrollListItem::OnFrame() {
    if (!rotate || rotatingSprites.empty()) return;
    _timer += Time::UnscaledDelta();
    if (_timer < RotateInterval) return;
    _timer = 0;
    // The modulo keeps the index valid when a shorter list has replaced the old one: frame 4 with
    // three pictures shows picture 1, and the next is 2.
    ShowPicture(rotatingSprites[_frame % rotatingSprites.size()]);
    _frame = (_frame + 1) % static_cast<int>(rotatingSprites.size());
}

}  // namespace kelto
