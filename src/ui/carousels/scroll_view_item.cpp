/*
 * Registers the carousels' item component, which describes no fields itself.
 */
#include "ui/carousels/scroll_view_item.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ScrollViewItem);

void ScrollViewItem::Describe(Type<ScrollViewItem>&) {}

}  // namespace kelto
