#pragma once
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelto {

/// The program's log, on standard error. Safe to call from any thread. A normal run prints only problems: warnings,
/// errors and faults; the debug lines of `Info` show with `--debug`, or in a debug build.
namespace Log {

/// Whether debug lines show: off unless a debug build or `--debug` turns them on.
bool DebugLines();
void SetDebugLines(bool show);

/// A debug line: what the program is doing, not a problem. Printed only while `DebugLines()`.
void Info(std::string_view message);
void Warning(std::string_view message);
/// Something outside the program went wrong (a full disk, a damaged file) and was dealt with.
void Error(std::string_view message);
/// The program or its content is wrong: an escaped exception, a dead reference, a missing asset or text.
/// The game goes on, but tests and `kelto-drive` fail.
void Fault(std::string_view message);

/// The faults logged since the last call.
std::vector<std::string> TakeFaults();

}  // namespace Log
}  // namespace kelto
