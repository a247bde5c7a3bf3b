#pragma once

#include "profile/IniFile.h"
#include "profile/WholeFile.h"

#include <QString>

#include <functional>
#include <optional>

// Single-key access to a private-profile file. ProfilePath names the file; an
// empty section argument means ProfileSection. On its own each call reads
// the file (and a write replaces it) once; inside a Batch the file is read
// once for all calls and written once at the end.
class Ini_Oper
{
public:
    using Beep = std::function<void()>;

    // A file larger than this is not a profile: it reads as missing keys and
    // is never rewritten, and no write makes a file grow beyond it, so what
    // the console writes it can read back. It keeps a wrong pick from
    // exhausting memory.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // The value a read returns is cut to this many narrow characters.
    static constexpr int MaxValueLength = 249;

    // A run of reads and writes on the file that ProfilePath names when the
    // run starts: the file is read once; writes edit that copy and reach the
    // file together, in one replacement, when the run ends. A replacement
    // that fails beeps once for every key written in the run, as if each had
    // failed on its own.
    class Batch
    {
    public:
        explicit Batch(Ini_Oper &ini);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Ini_Oper &m_ini;
        // An inner batch joins the one already running.
        bool m_owner;
    };

    // `beep` is the system beep of a failed write.
    explicit Ini_Oper(Beep beep);

    QString ProfilePath;
    QString ProfileSection;

    // The key's value; `def` when the file, the section or the key is missing
    // or the file cannot be read. A key with an empty value reads empty.
    QString ReadIni(const QString &key, const QString &section, const QString &def) const;
    // Writes the key, creating the file and the section as needed; a write
    // that fails beeps and is otherwise not reported.
    void WriteIni(const QString &key, const QString &value, const QString &section);
    void WriteIni(const QString &key, int value, const QString &section);

    // The system calls of every replacement from now on; tests make them fail.
    void setFileCalls(WholeFile::Calls *calls);

private:
    struct Open
    {
        QString path;
        WholeFile::State state = WholeFile::State::Missing;
        IniFile file;
        // Keys written into the copy, each owed a beep if it never lands.
        int written = 0;
    };

    static Open load(const QString &path);
    // Ends the batch: writes the copy when any key was written into it.
    void finish();
    void beep() const;
    QString sectionOrDefault(const QString &section) const;

    Beep m_beep;
    WholeFile::Calls m_systemCalls;
    WholeFile::Calls *m_calls = &m_systemCalls;
    std::optional<Open> m_open;
};
