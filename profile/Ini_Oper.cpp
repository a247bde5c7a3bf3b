#include "profile/Ini_Oper.h"

#include "profile/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

// The whole file, or nothing when it cannot be read or is too large.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Ini_Oper::MaxFileSize)
        return std::nullopt;
    QByteArray bytes = file.read(Ini_Oper::MaxFileSize + 1);
    if (bytes.size() > Ini_Oper::MaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The narrow form cut to `limit` bytes, never inside a character.
QString cutNarrow(const QString &text, int limit)
{
    QByteArray narrow = text.toLocal8Bit();
    if (narrow.size() <= limit)
        return text;
    int end = limit;
    while (end > 0 && (quint8(narrow[end]) & 0xC0) == 0x80)
        --end;
    narrow.truncate(end);
    return QString::fromLocal8Bit(narrow);
}

} // namespace

Ini_Oper::Ini_Oper(Beep beep)
    : m_beep(std::move(beep))
{
}

QString Ini_Oper::sectionOrDefault(const QString &section) const
{
    return section.isEmpty() ? ProfileSection : section;
}

QString Ini_Oper::ReadIni(const QString &key, const QString &section, const QString &def) const
{
    const std::optional<QByteArray> bytes = readFile(ProfilePath);
    if (!bytes)
        return def;
    const std::optional<QString> value = IniFile::fromBytes(*bytes).value(sectionOrDefault(section), key);
    if (!value)
        return def;
    return cutNarrow(*value, MaxValueLength);
}

void Ini_Oper::WriteIni(const QString &key, const QString &value, const QString &section)
{
    if (!write(key, value, sectionOrDefault(section)) && m_beep)
        m_beep();
}

void Ini_Oper::WriteIni(const QString &key, int value, const QString &section)
{
    WriteIni(key, QString::number(value), section);
}

bool Ini_Oper::write(const QString &key, const QString &value, const QString &section) const
{
    if (ProfilePath.isEmpty() || section.isEmpty())
        return false;
    IniFile ini;
    if (QFileInfo::exists(ProfilePath)) {
        const std::optional<QByteArray> bytes = readFile(ProfilePath);
        if (!bytes)
            return false;
        ini = IniFile::fromBytes(*bytes);
    }
    if (!ini.setValue(section, key, value))
        return false;
    // The new text replaces the old one whole or not at all; a file that may
    // be written in a folder that may not keeps its place.
    QSaveFile file(ProfilePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ini.toBytes();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
