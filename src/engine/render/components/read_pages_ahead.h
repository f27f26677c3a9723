#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

/// Starts reading the atlas pages of some sprites on workers when it starts, so that the scene after this one finds
/// them read: the boot scene names what the first menus show. Nothing while frames are not drawn.
class ReadPagesAhead : public Component {
public:
    static void Describe(Type<ReadPagesAhead>& type);

    std::vector<Sprite> sprites;  // one of each page is enough

private:
    void OnStart() override;
};

}  // namespace kelto
