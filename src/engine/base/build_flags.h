#pragma once

namespace kelto {

/// Whether cheats, test data and extra logging are on: the CMake option KELTO_DEBUG, unless a tool set it.
bool IsDebugBuild();
void SetDebugBuild(bool debug);

}  // namespace kelto
