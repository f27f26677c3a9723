/*
 * Runs outside programs and puts their finished files in place. RunCommand sends the child's
 * output to a file in its own TempFolder and reads it after the child has ended, so the child can
 * never stall on a full pipe while the parent waits. The exit status then decides between
 * returning that text and throwing it in a BakeError.
 */
#include "run_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bake_error.h"

namespace kelto::bake {
namespace {

std::string Joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    return line;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string RunCommand(const std::vector<std::string>& arguments, const std::filesystem::path& source) {
    TempFolder folder;
    const auto outputFile = folder.Path() / "output";
    std::vector<char*> argv;
    // The pointers lead into `arguments`, which outlives the call. Building the list before fork
    // spares the child from allocating, which could hang if another thread held the heap's lock.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nothing = open("/dev/null", O_RDONLY);
        // _exit skips the exit handlers and stream buffers copied from the parent.
        if (output < 0 || nothing < 0) _exit(126);
        dup2(nothing, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        // Both streams share one file position, so neither overwrites the other's text.
        dup2(output, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // A failed fork is caught first, since waitpid(-1) would wait for any child.
    if (child < 0 || waitpid(child, &status, 0) != child) throw BakeError(source, "could not run " + arguments[0]);

    std::string output = ReadWhole(outputFile);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) throw BakeError(source, arguments[0] + " is not installed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw BakeError(source, "`" + Joined(arguments) + "` failed:\n" + output);
    }
    return output;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelto-bake-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder in " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void MoveIntoPlace(const std::filesystem::path& written, const std::filesystem::path& target) {
    std::filesystem::create_directories(target.parent_path());
    std::error_code error;
    std::filesystem::rename(written, target, error);
    if (error) {
        // The temporary folder may be on another file system: copy beside the target, then rename there.
        const auto beside = std::filesystem::path(target.string() + ".part");
        std::filesystem::copy_file(written, beside, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(beside, target);
    }
}

}  // namespace kelto::bake
