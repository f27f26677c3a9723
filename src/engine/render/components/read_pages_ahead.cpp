#include "engine/render/components/read_pages_ahead.h"

#include "engine/render/components/draw_codecs.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

KELTO_COMPONENT(ReadPagesAhead);

void ReadPagesAhead::Describe(Type<ReadPagesAhead>& type) {
    type.Field("sprites", &ReadPagesAhead::sprites);
}

void ReadPagesAhead::OnStart() {
    // Frames that are not drawn read no page: those of the first drawn frame are read when it comes.
    if (!World::Drawing()) return;
    std::vector<const Texture*> pages;
    for (const Sprite& sprite : sprites)
        if (sprite.texture) pages.push_back(sprite.texture.get());
    Texture::ReadAhead(pages);
}

}  // namespace kelto
