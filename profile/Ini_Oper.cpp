/*
 * Keeps one parsed copy of the profile file open for the length of a Batch, serves reads and
 * writes from it and replaces the file once when the outermost Batch ends. A read or write made
 * outside any Batch loads the file just for that call. Writes that fail, or whose replacement
 * fails, turn into beeps, and values read are cut to MaxValueLength bytes.
 */
#include "profile/Ini_Oper.h"

namespace {

// The byte length of a UTF-8 sequence from its lead byte; 0 for ASCII, continuation and invalid
// bytes.
int utf8Length(char lead)
{
    const auto byte = quint8(lead);
    if (byte >= 0xC0 && byte < 0xE0)
        return 2;
    if (byte >= 0xE0 && byte < 0xF0)
        return 3;
    if (byte >= 0xF0 && byte < 0xF8)
        return 4;
    return 0;
}

bool isContinuation(char byte)
{
    return (quint8(byte) & 0xC0) == 0x80;
}

// The first `limit` bytes, less a UTF-8 character that the cut would split.
QByteArrayView cutNarrow(QByteArrayView bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    qsizetype lead = limit;
    // lead walks back from the first dropped byte over at most three continuation bytes to a lead
    // byte; when a three-byte character fills bytes 247 to 249 and limit is 249, lead stops at
    // 247, only two of its bytes would be kept, so the cut moves to 247.
    while (lead > 0 && limit - lead < 3 && isContinuation(bytes[lead]))
        --lead;
    const bool splits = lead < limit && utf8Length(bytes[lead]) > limit - lead;
    return bytes.first(splits ? lead : limit);
}

QByteArrayView withoutLeadingSpaces(QByteArrayView bytes)
{
    qsizetype start = 0;
    while (start < bytes.size() && bytes[start] == ' ')
        ++start;
    return bytes.sliced(start);
}

} // namespace

Ini_Oper::Batch::Batch(Ini_Oper &ini)
    : m_ini(ini)
    , m_owner(!ini.m_open)
{
    // Only the outermost batch loads; a nested one shares the copy already open.
    if (m_owner)
        m_ini.m_open = load(m_ini.ProfilePath);
}

Ini_Oper::Batch::~Batch()
{
    if (m_owner)
        m_ini.finish();
}

Ini_Oper::Ini_Oper(Beep beep)
    : m_beep(std::move(beep))
{
}

void Ini_Oper::setFileCalls(WholeFile::Calls *calls)
{
    // A null pointer puts the system calls back.
    m_calls = calls ? calls : &m_systemCalls;
}

Ini_Oper::Open Ini_Oper::load(const QString &path)
{
    Open open;
    open.path = path;
    WholeFile::Contents contents = WholeFile::read(path, MaxFileSize);
    open.state = contents.state;
    // Any other state leaves an empty file, so every key reads as missing.
    if (open.state == WholeFile::State::Read)
        open.file = IniFile::fromBytes(contents.bytes);
    return open;
}

void Ini_Oper::finish()
{
    // m_open is cleared before any return, so the next call starts a new batch even when the
    // replacement fails.
    const Open open = std::move(*m_open);
    m_open.reset();
    if (open.written == 0)
        return;
    const QByteArray bytes = open.file.toBytes();
    if (bytes.size() <= MaxFileSize && WholeFile::replace(open.path, bytes, *m_calls))
        return;
    for (int i = 0; i < open.written; ++i)
        beep();
}

void Ini_Oper::beep() const
{
    if (m_beep)
        m_beep();
}

QString Ini_Oper::sectionOrDefault(const QString &section) const
{
    return section.isEmpty() ? ProfileSection : section;
}

QString Ini_Oper::ReadIni(const QString &key, const QString &section, const QString &def) const
{
    std::optional<Open> alone;
    // Outside a batch, alone holds a copy loaded for this read alone and keeps it alive until the
    // function returns.
    const Open &open = m_open ? *m_open : alone.emplace(load(ProfilePath));
    const std::optional<QByteArray> value =
        open.file.value(sectionOrDefault(section).toLocal8Bit(), key.toLocal8Bit());
    if (!value)
        return def;
    // Leading spaces go after the cut, so a value whose quotes held leading spaces reads without
    // them.
    return QString::fromLocal8Bit(withoutLeadingSpaces(cutNarrow(*value, MaxValueLength)));
}

void Ini_Oper::WriteIni(const QString &key, const QString &value, const QString &section)
{
    if (!m_open) {
        // The temporary batch loads the file, the recursive call edits that copy, and the batch's
        // destructor replaces the file.
        Batch batch(*this);
        WriteIni(key, value, section);
        return;
    }
    // An empty name, from an empty section argument while ProfileSection is empty, is refused with
    // a beep.
    const QString name = sectionOrDefault(section);
    // A file that is there but cannot be read is never replaced: its keys
    // would be lost.
    if (m_open->state != WholeFile::State::Unusable && !name.isEmpty()
        && m_open->file.setValue(name.toLocal8Bit(), key.toLocal8Bit(), value.toLocal8Bit()))
        ++m_open->written;
    else
        beep();
}

void Ini_Oper::WriteIni(const QString &key, int value, const QString &section)
{
    WriteIni(key, QString::number(value), section);
}
