#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// One item of a scroll list: a name, a picture, and optionally a flip-book of pictures that turns every half
/// second of real time.
class ScrollListItem : public Component {
public:
    static void Describe(Type<ScrollListItem>& type);

    static constexpr float RotateInterval = 0.5f;  // real seconds a picture

    void Init(std::string itemName, std::string itemSprite);
    void InitWithRotationArray(std::string itemName, std::vector<std::string> sprites);
    /// As `Init`, leaving the name text, its order and the info button alone.
    void SetContent(std::string itemName, std::string itemSprite);
    void InitWithItem() {}

    Ref<SceneObject> nameObj, infobuttonObj, imageObj;
    std::string name;
    std::string sprite;
    std::vector<std::string> rotatingSprites;
    bool rotate = false;

protected:
    void OnFrame() override;

private:
    void ShowPicture(const std::string& picture);

    float _timer = 0;
    int _frame = 0;
};

}  // namespace kelto
