/*
 * Holds one flag for the whole process, which starts as KELTO_DEBUG.
 */
#include "engine/base/build_flags.h"

namespace kelto {
namespace {
bool debugBuild = KELTO_DEBUG;
}

bool IsDebugBuild() {
    return debugBuild;
}

void SetDebugBuild(bool debug) {
    debugBuild = debug;
}

}  // namespace kelto
