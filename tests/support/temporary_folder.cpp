#include "support/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace kelto::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelto-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
    // Wide open, so that a test that gives up root's powers can still use it.
    std::filesystem::permissions(_path, std::filesystem::perms::all);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::all, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace kelto::testing
