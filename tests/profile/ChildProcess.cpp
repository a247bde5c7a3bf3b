/*
 * Runs a test body in a forked child and carries the body's failure text back through a pipe. The
 * parent polls for the child's end until a deadline, and after the deadline kills and reaps it.
 * dropRoot and mountSmallTmpfs are meant for use inside that child. The first switches a root
 * process to user and group 65534. The second mounts a sized tmpfs in a mount namespace of the
 * child's own. If the plain namespace is refused, it first creates a user namespace that maps the
 * current user to root.
 */
#include "tests/profile/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace {

// Used as both the user and the group id in dropRoot.
constexpr uid_t Nobody = 65534;
constexpr auto PollInterval = std::chrono::milliseconds(5);

// Reads until end of file or an error. Data already read is kept when an error ends the loop.
std::string readAll(int fd)
{
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    return text;
}

// The stream state is checked after close(), so a failure while flushing counts too.
bool writeProcFile(const char *path, const std::string &text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return bool(file);
}

} // namespace

ChildResult runInChild(const std::function<std::string()> &body, std::chrono::milliseconds deadline)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends from leaking into any program the body might exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {true, "no pipe for the child"};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {true, "fork failed"};
    }
    // In the child the write loop copes with partial writes and gives up on an error. _exit skips
    // the test program's atexit handlers and static destructors, and the exit status is 1 when
    // there is failure text.
    if (pid == 0) {
        ::close(pipeFds[0]);
        const std::string failures = body();
        size_t written = 0;
        while (written < failures.size()) {
            const ssize_t n = ::write(pipeFds[1], failures.data() + written, failures.size() - written);
            if (n <= 0)
                break;
            written += size_t(n);
        }
        ::_exit(failures.empty() ? 0 : 1);
    }
    ::close(pipeFds[1]);

    ChildResult result;
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    // Polls with WNOHANG every 5 ms, so the deadline bounds how long the parent waits.
    while (!result.finished && std::chrono::steady_clock::now() < end) {
        result.finished = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!result.finished)
            std::this_thread::sleep_for(PollInterval);
    }
    // After the deadline the child is killed and reaped so it does not linger as a zombie. The
    // result has finished false and empty failures.
    if (!result.finished) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        ::close(pipeFds[0]);
        return result;
    }
    result.failures = readAll(pipeFds[0]);
    ::close(pipeFds[0]);
    // A child that died from a signal or exited non-zero without writing anything still reports a
    // failure.
    if (result.failures.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        result.failures = "the child ended abnormally";
    return result;
}

bool dropRoot()
{
    // A non-root process has no permission bypass to give up.
    if (::geteuid() != 0)
        return true;
    // Order matters: supplementary groups and the gid have to be dropped while still root, because
    // after setuid the process can no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

bool mountSmallTmpfs(const std::string &at, long bytes)
{
    // As root a new mount namespace is enough. Otherwise a user namespace is created first and
    // maps the caller to 0 inside it. setgroups has to be denied before an unprivileged process
    // may write gid_map.
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    const std::string options = "size=" + std::to_string(bytes);
    // Marks every mount private first, so the tmpfs does not propagate back into the parent's
    // namespace.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
}
