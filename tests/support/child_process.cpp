/*
 * Runs test code in a forked process, optionally with its error output in a file, gives up root
 * rights and reads whole files back.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace kelto::testing {

// Returns the body's exit code, or the negated signal number if a signal ended the child: a body
// returning 3 gives 3, an abort gives -6. An exit status keeps eight bits, so a body returning -1
// gives 255.
int RunInChild(const std::function<int()>& body, const std::filesystem::path& errors) {
    const pid_t child = fork();
    if (child == 0) {
        if (!errors.empty()) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            dup2(fd, STDERR_FILENO);
        }
        // _exit skips the exit handlers and stream flushing that the child inherited from the
        // parent.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool BecomeUnprivileged() {
    if (geteuid() != 0) return true;
    constexpr uid_t Nobody = 65534;
    // The user id goes last: once it is given up, the process may no longer change its groups.
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kelto::testing
