#pragma once

#include <chrono>
#include <functional>
#include <string>

// Runs a check in a child process of the test: for what the test itself must
// not do (mount a file system in a namespace of its own, drop root) and for
// a call that could block for good, which the deadline ends.
struct ChildResult
{
    // False when the child had not ended by the deadline and was killed.
    bool finished = false;
    // What `body` returned: empty when every check held.
    std::string failures;
};

// `body` runs in the child and returns a description of what went wrong, or
// nothing; the child then ends without running the test program's exit code.
ChildResult runInChild(const std::function<std::string()> &body, std::chrono::milliseconds deadline);

// For use in a child as root: becomes the unprivileged user 65534 ("nobody"),
// so that file permissions apply. True when the process is not root or the
// switch worked.
bool dropRoot();

// For use in a child: mounts a tmpfs of `bytes` bytes on the folder `at`, in
// a mount namespace of the child's own (with a user namespace of its own when
// not root), so nothing outside the child sees it. False where the machine
// allows no such mount.
bool mountSmallTmpfs(const std::string &at, long bytes);
