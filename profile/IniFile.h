#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The text of a private-profile (INI) file, with the lookup and edit rules of
// the platform's profile functions: section and key names match without
// regard to letter case, blanks around names and values are dropped, a value
// in matching quotes loses them, and the first section and key of a name win.
// An edit replaces a key's line in place or adds it at the end of its section
// (a missing section at the end of the file); every other line stays as it was.
class IniFile
{
public:
    // Any bytes are accepted; lines are split at LF with a CR before it dropped.
    static IniFile fromBytes(const QByteArray &bytes);
    // Lines end as the file's first line did; CR LF for a new file.
    QByteArray toBytes() const;

    // Nothing when the section or the key does not exist.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // False, with nothing changed, for names or values that a line cannot hold.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    // Index of the header line of the section, -1 when missing.
    int findSection(const QString &section) const;
    // Index of the next header after `header`, or the line count.
    int sectionEnd(int header) const;
    int findKey(int header, const QString &key) const;

    QStringList m_lines;
    QString m_eol = QStringLiteral("\r\n");
    bool m_endsWithEol = true;
};
