#include "engine/render/components/read_pages_ahead.h"

#include "engine/render/components/draw_codecs.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ReadPagesAhead);

void ReadPagesAhead::Describe(Type<ReadPagesAhead>& type) {
    type.Field("sprites", &ReadPagesAhead::sprites);
}

void ReadPagesAhead::OnStart() {
    std::vector<const Texture*> pages;
    for (const Sprite& sprite : sprites)
        if (sprite.texture) pages.push_back(sprite.texture.get());
    Texture::ReadAhead(pages);
}

}  // namespace kelto
