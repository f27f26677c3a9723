#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A sprite prop that, on a device able to light sprites, shows its lit version. No device is, so it keeps its
/// sprite; the switch waits for lit drawing.
class NormalMapMaterial : public Component {
public:
    static void Describe(Type<NormalMapMaterial>& type);

    /// Shows the lit version of the renderer's sprite from the sprite registry: "<name>_light", else the sprite
    /// itself, else the lit version of the name without its side ("_red", "_blue"). False, with a warning and the
    /// sprite left as it was, when none is registered.
    bool LoadLightSprites();

    bool enableNormalMaps = false;
    bool loadLightSprites = false;

private:
    void OnStart() override;
};

}  // namespace kelto
