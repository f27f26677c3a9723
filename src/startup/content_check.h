#pragma once

namespace kelto {

/// Checks every scene, template, data asset and text of the content folder as this build sees it (a debug build
/// the developers' content too), prints each error and a count to the error stream, and answers the exit code: 0
/// when nothing is wrong.
int CheckAllContent();

}  // namespace kelto
