/*
 * Accepts primitive codes 1 to 18 except 4, which PrimitiveCode leaves undefined.
 */
#include "save/format/stream_format.h"

namespace kelto::savefile {

bool IsValidPrimitive(PrimitiveCode code) {
    auto value = static_cast<int>(code);
    return value >= 1 && value <= 18 && value != 4;
}

}  // namespace kelto::savefile
