/*
 * Turns a text path into one number of a scene object that can be read and written as a float.
 * Parse resolves the path once, either to a property of the object itself or to a component type,
 * a field and a number channel within it. For a component path, FindComponent then picks the
 * component on a given object, and the caller passes it to Get and Set; the object's own
 * properties ignore that argument.
 */
#include "engine/animation/animated_property.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kelto {
namespace {

std::optional<int> AxisOf(std::string_view part) {
    if (part == "x") return 0;
    if (part == "y") return 1;
    if (part == "z") return 2;
    return std::nullopt;
}

float& AxisIn(Vec3& v, int axis) {
    // Any axis other than 0 or 1 means z. The reference points into the caller's vector, so
    // writing through it changes that vector.
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

std::optional<AnimatedProperty> Fail(std::string* why, std::string message) {
    if (why) *why = std::move(message);
    return std::nullopt;
}

}  // namespace

// The object's own names are tried before component types, so they win over a type of the same
// name. On failure the result is empty and the reason goes to `why` if it is given; on success
// `why` is left untouched.
std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view text, std::string* why) {
    AnimatedProperty property;
    property._text = std::string(text);
    const size_t dot = text.find('.');
    const std::string_view head = text.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);

    if (head == "position" || head == "scale") {
        const std::optional<int> axis = AxisOf(rest);
        if (!axis) return Fail(why, fmt::format("'{}' needs an axis: {}.x, {}.y or {}.z", text, head, head, head));
        property._own = head == "position" ? Own::Position : Own::Scale;
        property._axis = *axis;
        return property;
    }
    if (head == "angle" || head == "active") {
        if (!rest.empty()) return Fail(why, fmt::format("'{}' is a single number and has no parts", head));
        property._own = head == "angle" ? Own::Angle : Own::Active;
        return property;
    }

    const TypeInfo* type = TypeInfo::Find(head);
    if (!type || !type->IsComponent())
        return Fail(why, fmt::format("'{}' names no object property (position, scale, angle, active) nor component "
                                     "type",
                                     text));
    if (rest.empty()) return Fail(why, fmt::format("'{}' needs a field: {}.field", text, head));
    // Only the first dot of the rest splits: "Widget.tint.r" gives the type "Widget", the field
    // "tint" and the part "r", and anything after a further dot stays in the part.
    const size_t partDot = rest.find('.');
    const std::string_view fieldName = rest.substr(0, partDot);
    const std::string_view part = partDot == std::string_view::npos ? std::string_view{} : rest.substr(partDot + 1);
    const FieldInfo* field = type->FindField(fieldName);
    if (!field) return Fail(why, fmt::format("{} has no field '{}'", head, fieldName));
    // An empty part asks for the field itself as a number, which fails for a field that has to be
    // named by its parts.
    std::optional<NumberChannel> channel = field->channel ? field->channel(part) : std::nullopt;
    if (!channel) {
        if (part.empty()) return Fail(why, fmt::format("{}.{} is no number; name one of its parts", head, fieldName));
        return Fail(why, fmt::format("{}.{} has no number '{}'", head, fieldName, part));
    }
    property._type = type;
    property._field = field;
    property._channel = std::move(channel);
    return property;
}

// The first match in component order wins, and a type derived from the named one matches too. The
// result is null for the object's own properties; otherwise the pointer is not owned by the
// caller.
Component* AnimatedProperty::FindComponent(const SceneObject& object) const {
    if (!_type) return nullptr;
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->GetType();
        if (type && type->IsA(*_type)) return component.get();
    }
    return nullptr;
}

float AnimatedProperty::Get(const SceneObject& object, const Component* component) const {
    switch (_own) {
        case Own::Position: {
            Vec3 position = object.LocalPosition();
            return AxisIn(position, _axis);
        }
        case Own::Scale: {
            Vec3 scale = object.LocalScale();
            return AxisIn(scale, _axis);
        }
        case Own::Angle: return object.LocalAngle();
        case Own::Active: return object.ActiveSelf() ? 1.f : 0.f;
        case Own::None: break;
    }
    if (!component || !_channel) return 0;
    // The field may be inherited, so the component is cast to the type that declares it before the
    // channel reads it.
    return _channel->get(_field->declaredBy->Cast(const_cast<Component&>(*component)));
}

void AnimatedProperty::Set(SceneObject& object, Component* component, float value) const {
    switch (_own) {
        case Own::Position: {
            // The whole vector is read, changed in one axis and set again, which keeps the other
            // two axes.
            Vec3 position = object.LocalPosition();
            AxisIn(position, _axis) = value;
            return object.SetLocalPosition(position);
        }
        case Own::Scale: {
            Vec3 scale = object.LocalScale();
            AxisIn(scale, _axis) = value;
            return object.SetLocalScale(scale);
        }
        case Own::Angle: return object.SetLocalAngle(value);
        case Own::Active: {
            // A curve gives fractions, so 0.5 and above means active and 0.49 does not. SetActive
            // is called only on a real change, not for every value written.
            const bool active = value >= 0.5f;
            if (object.ActiveSelf() != active) object.SetActive(active);
            return;
        }
        case Own::None: break;
    }
    if (component && _channel) _channel->set(_field->declaredBy->Cast(*component), value);
}

}  // namespace kelto
