#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Level;
template <class T>
class Type;

/// Loads the practice scene's levels from their templates, "NewLevels/Level<id>".
class LevelLoader : public Component {
public:
    static void Describe(Type<LevelLoader>& type);

    /// A new copy of the level at the origin; none, with a fault, when there is no such template or it holds no
    /// level.
    Level* LoadLevel(int level);
};

}  // namespace kelto
