#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Marks objects for tools; no behaviour.
class GameObjectComponentToAdd : public Component {
public:
    static void Describe(Type<GameObjectComponentToAdd>& type);
};

class EditorImage : public Component {
public:
    static void Describe(Type<EditorImage>& type);
};

}  // namespace kelto
