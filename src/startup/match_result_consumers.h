#pragma once

namespace kelto {

/// Plugs every consumer of a decided match's result in, in the order they take it. The start-up does this once;
/// a test or a tool that plays a match without the start-up does it too.
void PlugMatchResultConsumers();

}  // namespace kelto
