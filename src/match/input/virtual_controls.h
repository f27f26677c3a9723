#pragma once

namespace kelto {

class VirtualInput;

/// The named axes and buttons that on-screen controls write: the application's, or those given for a test.
VirtualInput* VirtualControls();
void UseVirtualControls(VirtualInput* controls);

}  // namespace kelto
