#pragma once
#include <memory>
#include <string>

#include "engine/app/application.h"

namespace kelto::testing {

/// A square headless application that draws for real, in simulated time and silence, keeping its data in the given
/// folder: for the tests that look at the pixels of a frame. Booting it is the caller's.
inline std::unique_ptr<Application> HeadlessApp(int side, const std::string& dataFolder) {
    return std::make_unique<Application>(ApplicationOptions{.width = side,
                                                            .height = side,
                                                            .headless = true,
                                                            .simulated = true,
                                                            .silent = true,
                                                            .dataFolder = dataFolder});
}

}  // namespace kelto::testing
