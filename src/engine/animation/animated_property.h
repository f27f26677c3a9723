#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/type.h"

namespace kelto {

class Component;
class SceneObject;

/// A number of an object that animation drives, named in content:
///   position.x, position.y, position.z    the local position
///   scale.x, scale.y, scale.z
///   angle                                 degrees about z
///   active                                on from 0.5 up
///   Type.field, Type.field.part           a number, flag, vector part (x, y, z) or colour part (r, g, b, a) of a
///                                         described component: SpriteRenderer.color.a, Image.fillAmount
class AnimatedProperty {
public:
    AnimatedProperty() = default;
    /// None, with the reason in `why`, when the path names nothing that animation can drive.
    static std::optional<AnimatedProperty> Parse(std::string_view text, std::string* why = nullptr);

    const std::string& Text() const { return _text; }
    /// The component type that owns the number; none for the object's own properties.
    const TypeInfo* ComponentType() const { return _type; }
    /// The component of `object` that holds the number: the first of the type. None for the object's own
    /// properties, and when `object` has no such component.
    Component* FindComponent(const SceneObject& object) const;

    /// `component` is what `FindComponent` gave for `object`; the object's own properties ignore it.
    float Get(const SceneObject& object, const Component* component) const;
    void Set(SceneObject& object, Component* component, float value) const;

    bool operator==(const AnimatedProperty& other) const { return _text == other._text; }

private:
    enum class Own { None, Position, Scale, Angle, Active };
    std::string _text;
    Own _own = Own::None;
    int _axis = 0;  // 0, 1, 2 for x, y, z
    const TypeInfo* _type = nullptr;
    const FieldInfo* _field = nullptr;
    std::optional<NumberChannel> _channel;
};

}  // namespace kelto
