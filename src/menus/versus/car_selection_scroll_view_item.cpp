/*
 * Fills one picker cell from a name and sprites or from car models, and turns its pages when it
 * has several. `CreateScrollViewItem` sets label, picture and lock tint and resets the rotation
 * from its sprites, so models are added after it. `ShowModel` and `AddModelFrame` hide the picture
 * and fill the model holder instead: both go through `ShowModelIn`, which copies the model's
 * visible sprites into screen images and destroys the model. `OnFrame` turns the model pages if
 * there are any, else the sprites, with one timer and page index for both kinds.
 */
#include "menus/versus/car_selection_scroll_view_item.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/car/reads_unmirrored.h"

namespace kelto {

KELTO_COMPONENT(CarSelectionScrollViewItem);

namespace {
const Color Black{0, 0, 0, 1};
const Color White{1, 1, 1, 1};
// A locked arena's picture is shaded rather than blacked out: a car keeps its outline in black, a rectangle would not.
const Color ShadedArena{0.32f, 0.34f, 0.48f, 1};

// Null without a running application or a sprite of that name, so callers test the result before
// they read its size.
const Sprite* FindSprite(const std::string& name) {
    const Application* app = Application::Current();
    return app ? app->Sprites().Find(name) : nullptr;
}

}  // namespace

void CarSelectionScrollViewItem::Describe(Type<CarSelectionScrollViewItem>& type) {
    type.Field("nameObj", &CarSelectionScrollViewItem::nameObj)
        .Field("infobuttonObj", &CarSelectionScrollViewItem::infobuttonObj)
        .Field("imageObj", &CarSelectionScrollViewItem::imageObj)
        .Field("modelObj", &CarSelectionScrollViewItem::modelObj)
        .Field("questionMark", &CarSelectionScrollViewItem::questionMark)
        .Field("trophyImage", &CarSelectionScrollViewItem::trophyImage)
        .Field("trophyLabel", &CarSelectionScrollViewItem::trophyLabel);
}

// An empty sprite list is logged but not fatal: label, tint and mirroring are still set, and the
// picture keeps what it showed before.
void CarSelectionScrollViewItem::CreateScrollViewItem(std::string itemName, std::vector<std::string> sprites,
                                                      bool hasButton, bool hasQuestionMark, bool locked, ItemType type,
                                                      bool isBlue, int id) {
    name = std::move(itemName);
    isLocked = locked;
    objectId = id;
    if (sprites.empty()) Log::Error("No sprite for: " + name);
    if (SceneObject* picture = imageObj.Get()) {
        const Color lockedColor = type == ItemType::Level ? ShadedArena : Black;
        if (auto* image = picture->Get<UiImage>()) {
            image->color = locked ? lockedColor : White;
        } else if (auto* renderer = picture->Get<SpriteRenderer>()) {
            renderer->color = locked ? lockedColor : White;
        }
        // The red side faces the other way.
        const Vec3 scale = picture->LocalScale();
        // Taking the absolute value first makes the result independent of the current sign, so
        // filling a cell again does not flip it back: an x scale of -2 becomes 2 on the blue side
        // and stays -2 on the red.
        picture->SetLocalScale({isBlue ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z});
    }
    if (hasButton) {
        if (SceneObject* label = nameObj.Get()) {
            if (auto* text = label->Get<Text>()) text->text = name;
            // The info button stands in the label's place; `ShowOwned` later swaps the two back.
            label->SetActive(false);
        }
        if (SceneObject* info = infobuttonObj.Get()) info->SetActive(true);
    } else {
        if (SceneObject* info = infobuttonObj.Get()) info->SetActive(false);
        ShowName(locked);
    }
    if (SceneObject* mark = questionMark.Get()) mark->SetActive(hasQuestionMark);
    // This has to come before the list is moved into the flip-book below, which leaves `sprites`
    // without its contents.
    if (!sprites.empty()) SetImageContent(sprites.front());
    _rotate = sprites.size() > 1;
    _rotatingSprites = _rotate ? std::move(sprites) : std::vector<std::string>{};
    _frame = 0;
    _timer = 0;
}

// The lock state is a parameter rather than read from `isLocked`, because `ShowOwned` asks for the
// real name while that flag is still set.
void CarSelectionScrollViewItem::ShowName(bool locked) {
    SceneObject* label = nameObj.Get();
    if (!label) return;
    label->SetActive(true);
    if (auto* text = label->Get<Text>()) text->text = locked ? LocalizationManager::Text("locked") : name;
}

// An unknown sprite changes no sizes. A screen image takes the new name even then, while a sprite
// renderer keeps its old sprite, since it needs the sprite itself.
void CarSelectionScrollViewItem::SetImageContent(const std::string& sprite) {
    SceneObject* picture = imageObj.Get();
    if (!picture) return;
    const Sprite* found = FindSprite(sprite);
    if (auto* image = picture->Get<UiImage>()) {
        image->sprite = sprite;
        if (auto* rect = picture->Get<RectTransform>(); rect && found) rect->sizeDelta = found->size;
    } else if (auto* renderer = picture->Get<SpriteRenderer>(); renderer && found) {
        renderer->sprite = *found;
    }
    // The layout element sits on the cell, not on the picture, so the cell asks its layout for as
    // much room as the sprite takes.
    if (auto* element = Get<LayoutElement>(); element && found) {
        element->preferredWidth = found->size.x;
        element->preferredHeight = found->size.y;
    }
}

// A hidden picture counts as no sprite, which is the case once models fill the cell; a purchase of
// such an item then opens its popup without a picture.
std::string CarSelectionScrollViewItem::CurrentSprite() const {
    const SceneObject* picture = imageObj.Get();
    if (!picture || !picture->ActiveSelf()) return {};
    if (const auto* image = picture->Get<UiImage>()) return image->sprite;
    if (const auto* renderer = picture->Get<SpriteRenderer>()) return renderer->sprite.name;
    return {};
}

// Takes over the model in every case: without a holder it is destroyed unused, so the caller must
// not touch it after the call.
void CarSelectionScrollViewItem::ShowModel(SceneObject& model, float scale) {
    SceneObject* holder = modelObj.Get();
    if (!holder) {
        SceneObject::Destroy(model);
        return;
    }
    ShowModelIn(*holder, model, scale);
    if (SceneObject* picture = imageObj.Get()) picture->SetActive(false);
}

void CarSelectionScrollViewItem::ShowModelIn(SceneObject& holderObject, SceneObject& model, float scale) {
    SceneObject* holder = &holderObject;
    for (SceneObject* old : holder->Children()) SceneObject::Destroy(*old);
    // The model was dressed and mirrored this frame: its race numbers have not turned back yet.
    for (ReadsUnmirrored* number : model.GetAllInChildren<ReadsUnmirrored>(true)) number->Straighten();
    std::vector<SpriteRenderer*> renderers = GameManager::GetAllComponentRecursively<SpriteRenderer>(model);
    // Later siblings draw over earlier ones, so images are created in ascending sorting order. The
    // sort is stable to keep parts of equal order as they were found: orders 3, 1, 3 become 1, 3,
    // 3 with the two 3s unswapped.
    std::stable_sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // Part positions are taken relative to the model's root, so it does not matter where in the
    // world the model was built.
    const Vec3 origin = model.Position();
    for (const SpriteRenderer* renderer : renderers) {
        const SceneObject& part = renderer->Owner();
        // Parts that the world would not draw get no image. The test needs the model itself to be
        // active still, which is why it is switched off only after the loop.
        if (!renderer->sprite || !part.ActiveInHierarchy() || !renderer->Enabled()) continue;
        SceneObject& piece = SceneObject::Create(part.Name(), holder);
        piece.SetLayer(holder->Layer());
        auto& rect = piece.Add<RectTransform>();
        const Vec3 at = part.Position() - origin;
        const Vec3 lossy = part.LossyScale();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // With the sprite's own pivot, the anchored position below places the same point of the
        // picture that the part's position marks. At a scale of 100, a part 1.5 units right of the
        // root lands 150 to the right of the holder's centre.
        rect.pivot = renderer->sprite.pivot;
        rect.anchoredPosition = {at.x * scale, at.y * scale};
        rect.sizeDelta = {renderer->sprite.size.x * scale, renderer->sprite.size.y * scale};
        // Mirroring by the world scale and by the renderer's flag cancel each other: a negative x
        // scale with `flipX` set gives 1, either one alone gives -1.
        const float flipX = (lossy.x < 0) != renderer->flipX ? -1.f : 1.f;
        const float flipY = (lossy.y < 0) != renderer->flipY ? -1.f : 1.f;
        piece.SetLocalScale({flipX, flipY, 1});
        piece.SetLocalAngle(part.Angle());
        auto& image = piece.Add<UiImage>();
        image.sprite = renderer->sprite.name;
        image.color = renderer->color;
        // The images are only for show and must not catch touches meant for the picker.
        image.raycastTarget = false;
    }
    // Gone from the world before this frame draws it.
    model.SetActive(false);
    SceneObject::Destroy(model);
}

// Each page gets a holder of its own, because `ShowModelIn` first clears the holder it is given
// and would wipe the earlier pages from a shared one.
void CarSelectionScrollViewItem::AddModelFrame(SceneObject& model, float scale) {
    SceneObject* holder = modelObj.Get();
    if (!holder) {
        SceneObject::Destroy(model);
        return;
    }
    SceneObject& frame = SceneObject::Create("Frame", holder);
    frame.SetLayer(holder->Layer());
    // The pieces anchor to the frame's centre and bring their own sizes, so the frame needs none.
    frame.Add<RectTransform>().sizeDelta = {0, 0};
    ShowModelIn(frame, model, scale);
    // Tested before the frame joins the list, so just the first page starts visible.
    frame.SetActive(_modelFrames.empty());
    _modelFrames.emplace_back(frame);
    if (SceneObject* picture = imageObj.Get()) picture->SetActive(false);
    // The cars take the place of the sprites.
    _rotatingSprites.clear();
    // A single car stands still; turning starts with the second page.
    _rotate = _modelFrames.size() > 1;
}

// Leaves `isLocked` set, so the picker calls this again whenever it fetches the cell; repeating it
// sets the same state.
void CarSelectionScrollViewItem::ShowOwned() {
    if (SceneObject* info = infobuttonObj.Get()) info->SetActive(false);
    ShowName(false);
    if (SceneObject* picture = imageObj.Get()) {
        if (auto* image = picture->Get<UiImage>())
            image->color = White;
        else if (auto* renderer = picture->Get<SpriteRenderer>())
            renderer->color = White;
    }
}

// Real time, so the flip-book keeps its pace in slow motion and at time scale 0.
void CarSelectionScrollViewItem::OnFrame() {
    const int pages = static_cast<int>(_modelFrames.empty() ? _rotatingSprites.size() : _modelFrames.size());
    if (!_rotate || pages == 0) return;
    _timer += Time::UnscaledDelta();
    if (_timer < RotateInterval) return;
    // The excess is dropped, so a long frame turns one page at most: after a 1.2 second hitch the
    // cell moves on by one, not two.
    _timer = 0;
    if (_modelFrames.empty()) {
        SetImageContent(_rotatingSprites[_frame]);
    } else {
        for (int i = 0; i < pages; ++i)
            if (_modelFrames[i]) _modelFrames[i]->SetActive(i == _frame);
    }
    // Wraps at the end: with three pages the index runs 0, 1, 2, 0.
    _frame = (_frame + 1) % pages;
}

}  // namespace kelto
