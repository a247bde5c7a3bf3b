#pragma once

#include <QString>

#include <functional>

// Single-key access to a private-profile file, one file operation a call:
// nothing is kept between calls. ProfilePath names the file; an empty section
// argument means ProfileSection.
class Ini_Oper
{
public:
    using Beep = std::function<void()>;

    // A file larger than this is not a profile: it reads as missing keys and
    // is never rewritten, so a wrong pick cannot exhaust memory.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // The value a read returns is cut to this many narrow characters.
    static constexpr int MaxValueLength = 249;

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

private:
    QString sectionOrDefault(const QString &section) const;
    bool write(const QString &key, const QString &value, const QString &section) const;

    Beep m_beep;
};
