#include "profile/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough to hold a whole profile in one call, short enough that a full
// disk is met early.
constexpr size_t WriteChunk = 1 << 20;
constexpr int TempNameTries = 16;
// A temporary name built from a long file name would not fit in the folder.
constexpr int MaxBaseForTempName = 200;

// A new hidden name beside `target`, created empty and opened for writing.
int createTemp(const QByteArray &target, QByteArray *tempName)
{
    const int slash = int(target.lastIndexOf('/'));
    QByteArray base = target.mid(slash + 1);
    if (base.size() > MaxBaseForTempName)
        base = "profile";
    const QByteArray prefix = target.left(slash + 1) + '.' + base + '.';
    for (int i = 0; i < TempNameTries; ++i) {
        *tempName = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        // 0666 so that a new profile gets the umask's usual permissions.
        const int fd = ::open(tempName->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(WholeFile::Calls &calls, int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = calls.write(fd, data, std::min(left, WriteChunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

// The rename is only durable once the folder is synced. A file system that
// cannot sync folders says EINVAL, and a folder that may be written but not
// read cannot be opened to sync: the new file is in place all the same.
bool syncFolder(const QByteArray &target)
{
    const int slash = int(target.lastIndexOf('/'));
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The new file takes the old one's permissions and, where the process may
// give them, its owner; neither is worth failing a save over.
void keepAttributes(int fd, const struct stat &old)
{
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return;
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return;
}

} // namespace

ssize_t WholeFile::Calls::write(int fd, const char *data, size_t size)
{
    return ::write(fd, data, size);
}

int WholeFile::Calls::fsync(int fd)
{
    return ::fsync(fd);
}

int WholeFile::Calls::close(int fd)
{
    return ::close(fd);
}

int WholeFile::Calls::rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

WholeFile::Contents WholeFile::read(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return {};
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return {errno == ENOENT ? State::Missing : State::Unusable, {}};
    // Not even opened: opening a device can have effects of its own.
    if (!S_ISREG(st.st_mode) || st.st_size > maxSize)
        return {State::Unusable, {}};
    // Without O_NONBLOCK a FIFO put in the file's place since it was looked
    // at would wait for a writer; the second look catches it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? State::Missing : State::Unusable, {}};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {State::Unusable, {}};
    }

    // The file may grow while it is read: one byte beyond the limit tells.
    QByteArray bytes(qsizetype(maxSize) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    bool failed = false;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        size += n;
    }
    ::close(fd);
    if (failed || size > maxSize)
        return {State::Unusable, {}};
    bytes.truncate(size);
    return {State::Read, bytes};
}

bool WholeFile::replace(const QString &path, const QByteArray &bytes)
{
    Calls calls;
    return replace(path, bytes, calls);
}

bool WholeFile::replace(const QString &path, const QByteArray &bytes, Calls &calls)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return false;
    QByteArray target = name;
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return false;
        // A link keeps pointing at the file, which takes the new bytes.
        char *real = ::realpath(name.constData(), nullptr);
        if (!real)
            return false;
        target = real;
        std::free(real);
        // Without this a read-only file would be replaced as soon as its
        // folder may be written. A file that carries no write permission at
        // all stays read-only for root too, who passes every access check.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
            || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }

    QByteArray tempName;
    const int fd = createTemp(target, &tempName);
    if (fd < 0)
        return false;
    if (exists)
        keepAttributes(fd, old);
    bool done = writeAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    // Close reports what a network file system could not write; it frees
    // the descriptor even when it fails.
    done = calls.close(fd) == 0 && done;
    done = done && calls.rename(tempName.constData(), target.constData()) == 0;
    if (!done) {
        ::unlink(tempName.constData());
        return false;
    }
    return syncFolder(target);
}
