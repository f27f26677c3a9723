#pragma once
#include <string>
#include <vector>

#include "ui/carousels/scroll_view_item.h"

namespace kelto {

enum class ItemType;

/// One cell of the character and arena pickers: a picture (or a flip-book of them for the random item), the name
/// under it, or an info button in its place for what only an achievement gives, and a question mark on the random
/// item. A character's cell shows its dressed car, drawn as screen images of the car's own sprites.
class CarSelectionScrollViewItem : public ScrollViewItem {
public:
    using DescribedBase = ScrollViewItem;
    static void Describe(Type<CarSelectionScrollViewItem>& type);

    static constexpr float RotateInterval = 0.5f;  // real seconds a picture of the flip-book

    /// Fills the cell. Several sprites make a flip-book; a locked cell shows its picture black and "locked".
    void CreateScrollViewItem(std::string itemName, std::vector<std::string> sprites, bool hasButton,
                              bool hasQuestionMark, bool locked, ItemType itemType, bool isBlue, int id);
    /// One sprite in the picture, which takes the sprite's size.
    void SetImageContent(const std::string& sprite);
    /// Shows a car model in the cell: each sprite of the model becomes a screen image at its place, back to front.
    /// The model itself is destroyed.
    void ShowModel(SceneObject& model, float scale);
    /// The same into any holder, whose earlier images go.
    static void ShowModelIn(SceneObject& holder, SceneObject& model, float scale);
    /// One more page of a flip-book of cars: the random item turns through the cars the player owns.
    void AddModelFrame(SceneObject& model, float scale);
    /// The item became the player's: the name shows again and the picture loses its black.
    void ShowOwned();

    const std::string& ItemName() const { return name; }
    /// The sprite the cell shows now; empty for a model.
    std::string CurrentSprite() const;

    Ref<SceneObject> nameObj, infobuttonObj, imageObj, questionMark, trophyImage, trophyLabel;
    Ref<SceneObject> modelObj;  // holds the car's images; the picture hides while it is filled
    int objectId = 0;           // the character or arena id; 0 for the random item
    bool isLocked = false;
    std::string name;

private:
    void OnFrame() override;
    void ShowName(bool locked);

    bool _rotate = false;
    float _timer = 0;  // real seconds since the last turn
    int _frame = 0;
    std::vector<std::string> _rotatingSprites;
    std::vector<Ref<SceneObject>> _modelFrames;
};

}  // namespace kelto
