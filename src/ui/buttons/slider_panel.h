#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A panel of a content text, a description text and one button that calls back. (Not the engine's value slider.)
class SliderPanel : public Component {
public:
    static void Describe(Type<SliderPanel>& type);

    void Init(std::string content, std::string description, std::function<void()> btnDelegate);
    void setButtonDelegate(std::function<void()> btnDelegate);

    Ref<SceneObject> contentTextObj, descriptionTextObj, buttonObj;
    std::string content, description;

protected:
    void OnEnable() override;
    /// Drops the callback and every listener that code gave the button.
    void OnDisable() override;

private:
    std::function<void()> btnDelegate;
};

}  // namespace kelto
