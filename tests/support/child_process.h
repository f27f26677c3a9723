#pragma once
#include <filesystem>
#include <functional>

namespace kelto::testing {

/// Runs `body` in a forked copy of the test and returns its exit code; -signal if a signal ended it. Standard error
/// goes to `errors` when given.
int RunInChild(const std::function<int()>& body, const std::filesystem::path& errors = {});

/// Drops root's powers in a child, so that file permissions bind it as they bind a player. False if it cannot.
bool BecomeUnprivileged();

/// The whole of a file, or empty.
std::string ReadText(const std::filesystem::path& file);

}  // namespace kelto::testing
