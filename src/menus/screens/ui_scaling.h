#pragma once
#include "core/utilities/singleton_base.h"

namespace kelto {

class Camera;
class Canvas;
class RectTransform;

/// Stretches its rectangle to the canvas's width, height or both, whatever the screen's shape.
class UIScaler : public Component {
public:
    static void Describe(Type<UIScaler>& type);
    void FillCanvasWidth();
    void FillCanvasHeight();
    Vec2 CanvasSize() const { return {_canvasWidth, _canvasHeight}; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Canvas> canvas;
    bool fillWidth = false, fillHeight = false;
    Ref<RectTransform> _rectTransform;
    float _canvasWidth = 0, _canvasHeight = 0;  // canvas units
};

/// The camera that the interface is drawn through.
class UICamera : public SingletonBase<UICamera> {
public:
    static void Describe(Type<UICamera>& type);
    Camera* GetUICamera() const;
};

/// Puts its canvas in the interface camera's drawing order.
class UICameraElement : public Component {
public:
    static void Describe(Type<UICameraElement>& type);

private:
    void OnStart() override;
    int _sortingOrder = 0;
};

/// Marks the object that holds the menus' backdrop.
class MenuBackground : public Component {
public:
    static void Describe(Type<MenuBackground>& type);
};

}  // namespace kelto
