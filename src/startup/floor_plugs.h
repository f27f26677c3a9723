#pragma once

namespace kelto {

/// Plugs what the floor and the outside services ask of the layers above them into them: the answers and reports
/// of `GameHooks`, the analytics reports and the reward after a commercial break. The start-up does this once, before any manager starts; a test or a tool that runs the
/// managers without the start-up does it too.
void PlugTheFloor();

}  // namespace kelto
