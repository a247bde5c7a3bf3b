#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Profile files are read and replaced whole. Only regular files take part,
// and opening never waits: a FIFO or a device named in a dialog reads as
// unusable instead of holding up the window. A replacement writes a new file
// beside the old one, syncs it and renames it into place, so a failure at any
// step, a full disk included, leaves the old file byte for byte as it was.
class WholeFile
{
public:
    // The system calls of a replacement that can fail once the old file has
    // been read; tests put failing ones in their place.
    class Calls
    {
    public:
        virtual ~Calls() = default;
        virtual ssize_t write(int fd, const char *data, size_t size);
        virtual int fsync(int fd);
        virtual int close(int fd);
        virtual int rename(const char *from, const char *to);
    };

    enum class State {
        Missing, // nothing of that name
        Unusable, // a folder, a special file, unreadable or too large
        Read,
    };
    struct Contents
    {
        State state = State::Missing;
        QByteArray bytes;
    };

    // Everything the file holds, when it is a regular file of at most
    // `maxSize` bytes that can be read.
    static Contents read(const QString &path, qint64 maxSize);

    // Puts `bytes` in place of the file, or creates it; false, with the old
    // file untouched, when the name is anything but a regular file or
    // nothing, the file may not be written, or any step fails. The one
    // failure that finds the new file in place is a folder that fails to
    // sync after the rename: the new name may not survive a power cut.
    static bool replace(const QString &path, const QByteArray &bytes, Calls &calls);
    static bool replace(const QString &path, const QByteArray &bytes);
};
