#include "profile/IniFile.h"

namespace {

bool sectionName(const QString &line, QString *name)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return false;
    const int close = text.indexOf(QLatin1Char(']'));
    *name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
    return true;
}

// A key line is "name = value"; comment lines and lines without '=' hold none.
bool keyLine(const QString &line, QString *key, QString *value)
{
    const QString text = line.trimmed();
    if (text.startsWith(QLatin1Char(';')))
        return false;
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return false;
    *key = text.left(equals).trimmed();
    *value = text.mid(equals + 1).trimmed();
    return !key->isEmpty();
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile file;
    if (bytes.isEmpty())
        return file;
    const QString text = QString::fromLocal8Bit(bytes);
    file.m_lines = text.split(QLatin1Char('\n'));
    file.m_endsWithEol = text.endsWith(QLatin1Char('\n'));
    if (file.m_endsWithEol)
        file.m_lines.removeLast();
    if (file.m_lines.size() > 1 || file.m_endsWithEol)
        file.m_eol = file.m_lines.front().endsWith(QLatin1Char('\r')) ? QStringLiteral("\r\n")
                                                                       : QStringLiteral("\n");
    for (QString &line : file.m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return file;
}

QByteArray IniFile::toBytes() const
{
    QString text = m_lines.join(m_eol);
    if (m_endsWithEol && !m_lines.isEmpty())
        text += m_eol;
    return text.toLocal8Bit();
}

int IniFile::findSection(const QString &section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (sectionName(m_lines[i], &name) && sameName(name, section))
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int header) const
{
    QString name;
    int i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i], &name))
        ++i;
    return i;
}

int IniFile::findKey(int header, const QString &key) const
{
    const int end = sectionEnd(header);
    QString name;
    QString value;
    for (int i = header + 1; i < end; ++i) {
        if (keyLine(m_lines[i], &name, &value) && sameName(name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    QString name;
    QString value;
    keyLine(m_lines[line], &name, &value);
    return unquoted(value);
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString name = key.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || name.startsWith(QLatin1Char('['))
        || name.startsWith(QLatin1Char(';')) || holdsLineBreak(name) || holdsLineBreak(value)
        || section.contains(QLatin1Char(']')) || holdsLineBreak(section))
        return false;

    const QString line = name + QLatin1Char('=') + value;
    int header = findSection(section);
    if (header < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
        m_endsWithEol = true;
        return true;
    }
    const int existing = findKey(header, name);
    if (existing >= 0) {
        m_lines[existing] = line;
        return true;
    }
    // After the section's last non-blank line, so a blank line before the
    // next section stays there.
    int at = sectionEnd(header);
    while (at > header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
    if (at == m_lines.size() - 1)
        m_endsWithEol = true;
    return true;
}
