/*
 * Parses a profile file's bytes once into an index of sections and key lines, answers lookups from
 * that index, and records edits beside the stored bytes instead of in them. fromBytes notes, for
 * the first section of each name, where added keys go and, for the first key of each name, the
 * byte range of its line. value parses a key's current text again; setValue gives an indexed key
 * new text or queues a new key in its section's added list. toBytes splices the edits into a copy
 * of the original bytes and appends new sections at the end.
 */
#include "profile/IniFile.h"

#include <algorithm>

namespace {

// Counted into m_textStart and copied through by toBytes, never parsed as text.
const QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// The name of a header line "[name]"; nothing for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    const QByteArrayView text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    // A header without ']' takes the rest of the line as its name, so a line of [Main alone names
    // Main; text after ']' is ignored.
    const qsizetype close = text.indexOf(']');
    return (close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).trimmed();
}

// A key line is "name = value"; comment lines and lines without '=' hold none.
bool keyLine(QByteArrayView line, QByteArrayView *key, QByteArrayView *value)
{
    const QByteArrayView text = line.trimmed();
    if (text.startsWith(';'))
        return false;
    const qsizetype equals = text.indexOf('=');
    // equals <= 0 also rejects a line that starts with '=', which has no name.
    if (equals <= 0)
        return false;
    *key = text.first(equals).trimmed();
    *value = text.sliced(equals + 1).trimmed();
    return !key->isEmpty();
}

QByteArrayView unquoted(QByteArrayView value)
{
    // Only a value of two or more bytes that starts and ends with the same quote mark loses them;
    // a lone quote mark stays as it is.
    if (value.size() >= 2) {
        const char first = value.front();
        if ((first == '"' || first == '\'') && value.back() == first)
            return value.sliced(1, value.size() - 2);
    }
    return value;
}

bool breaksLine(QByteArrayView text)
{
    // A name or value holding CR or LF would become several lines that the next parse reads
    // differently.
    return text.contains('\n') || text.contains('\r');
}

// Names match without regard to ASCII letter case; other bytes as they are.
QByteArray folded(QByteArrayView name)
{
    return name.trimmed().toByteArray().toLower();
}

// An added line starts on a line of its own, also after a last line that
// has no line end.
void breakLine(QByteArray &out, qsizetype textStart, const QByteArray &eol)
{
    // Nothing is added while the output holds no text past the byte-order mark.
    if (out.size() > textStart && !out.endsWith('\n'))
        out += eol;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile file;
    file.m_bytes = bytes;
    if (bytes.startsWith(Utf8Bom))
        file.m_textStart = Utf8Bom.size();
    // The first line's line end decides m_eol for added lines; a file with no LF keeps the CR LF
    // default.
    const qsizetype firstBreak = bytes.indexOf('\n');
    if (firstBreak >= 0)
        file.m_eol = firstBreak > 0 && bytes[firstBreak - 1] == '\r' ? QByteArrayLiteral("\r\n")
                                                                     : QByteArrayLiteral("\n");

    int section = -1; // -1: before the first section, or in a repeated one
    qsizetype pos = file.m_textStart;
    while (pos < bytes.size()) {
        const qsizetype lineBreak = bytes.indexOf('\n', pos);
        const qsizetype next = lineBreak < 0 ? bytes.size() : lineBreak + 1;
        qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak;
        // The CR is dropped only for parsing; end still stops before the line end, so an edited
        // line keeps its own CR LF or LF.
        if (end > pos && bytes[end - 1] == '\r')
            --end;
        const QByteArrayView line(bytes.constData() + pos, end - pos);
        if (const std::optional<QByteArrayView> name = sectionName(line)) {
            const QByteArray key = folded(*name);
            // A repeated header sets section to -1, so its lines are skipped and the first section
            // of that name keeps every key; a new section's insertAt starts just after its header
            // line.
            section = file.m_sectionIndex.contains(key) ? -1 : file.addSection(key, {}, next);
        } else if (section >= 0 && !line.trimmed().isEmpty()) {
            Section &s = file.m_sections[size_t(section)];
            // Every non-blank line, comments included, moves insertAt to the next line's start: in
            // a file of [A] CR LF, k=1 CR LF, a blank line and [B], it ends at offset 10, before
            // the blank line.
            s.insertAt = next;
            QByteArrayView key;
            QByteArrayView value;
            if (keyLine(line, &key, &value)) {
                const QByteArray name = folded(key);
                // A later line with the same folded name stays in the bytes but is never indexed,
                // so value and setValue see only the first.
                if (!s.keys.contains(name)) {
                    s.keys.insert(name, int(file.m_keys.size()));
                    file.m_keys.push_back({pos, end, std::nullopt});
                }
            }
        }
        pos = next;
    }
    return file;
}

int IniFile::addSection(const QByteArray &folded, QByteArray header, qsizetype insertAt)
{
    // Sections are only appended, so indexes stored in m_sectionIndex stay valid.
    const int index = int(m_sections.size());
    Section section;
    section.header = std::move(header);
    section.insertAt = insertAt;
    m_sections.push_back(std::move(section));
    m_sectionIndex.insert(folded, index);
    return index;
}

QByteArrayView IniFile::lineText(const KeyLine &line) const
{
    if (line.text)
        return *line.text;
    return QByteArrayView(m_bytes.constData() + line.start, line.end - line.start);
}

QByteArray IniFile::toBytes() const
{
    // Pieces that take the place of [from, to) of the original bytes.
    struct Splice
    {
        qsizetype from;
        qsizetype to;
        QByteArray with;
    };
    std::vector<Splice> splices;
    for (const KeyLine &line : m_keys) {
        // Lines added by setValue have start -1 and reach the output through their section's added
        // list instead.
        if (line.start >= 0 && line.text)
            splices.push_back({line.start, line.end, *line.text});
    }
    for (const Section &section : m_sections) {
        // Sections with a header are new and are appended after the original bytes, not spliced.
        if (!section.header.isEmpty() || section.added.empty())
            continue;
        QByteArray lines;
        for (int key : section.added)
            lines += *m_keys[size_t(key)].text + m_eol;
        splices.push_back({section.insertAt, section.insertAt, lines});
    }
    // Splices must run in byte order for the copy loop below; the stable sort keeps collection
    // order for equal offsets.
    std::stable_sort(splices.begin(), splices.end(),
                     [](const Splice &a, const Splice &b) { return a.from < b.from; });

    QByteArray out;
    out.reserve(m_bytes.size() + 64 * qsizetype(m_keys.size()));
    qsizetype at = 0;
    for (const Splice &splice : splices) {
        out.append(m_bytes.constData() + at, splice.from - at);
        // An insertion at the very end of a file whose last line has no LF would otherwise join
        // that line.
        if (splice.from == splice.to)
            breakLine(out, m_textStart, m_eol);
        out += splice.with;
        // Moving past the replaced range drops the old line text while the line end after it is
        // still copied.
        at = splice.to;
    }
    out.append(m_bytes.constData() + at, m_bytes.size() - at);

    for (const Section &section : m_sections) {
        if (section.header.isEmpty())
            continue;
        breakLine(out, m_textStart, m_eol);
        out += section.header + m_eol;
        for (int key : section.added)
            out += *m_keys[size_t(key)].text + m_eol;
    }
    return out;
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    const int index = m_sectionIndex.value(folded(section), -1);
    if (index < 0)
        return std::nullopt;
    const Section &s = m_sections[size_t(index)];
    const auto found = s.keys.constFind(folded(key));
    if (found == s.keys.constEnd())
        return std::nullopt;
    QByteArrayView name;
    QByteArrayView value;
    // Parsing the line text again means an edited value is read exactly as the saved file would
    // be: blanks around it are dropped, then matching quotes.
    keyLine(lineText(m_keys[size_t(*found)]), &name, &value);
    return unquoted(value).toByteArray();
}

bool IniFile::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView name = key.trimmed();
    const QByteArrayView sectionText = section.trimmed();
    // Each refusal keeps out text that a later parse would misread: a name with '=' would split
    // elsewhere, one starting with '[' or ';' would read as a header or a comment, and ']' would
    // end a section header early.
    if (name.isEmpty() || name.contains('=') || name.startsWith('[') || name.startsWith(';') || breaksLine(name)
        || breaksLine(value) || sectionText.contains(']') || breaksLine(sectionText))
        return false;

    // The line is built without blanks; blanks and quotes inside value are stored as given and
    // dropped again when value reads it.
    const QByteArray line = name.toByteArray() + '=' + value.toByteArray();
    const QByteArray sectionKey = folded(sectionText);
    int index = m_sectionIndex.value(sectionKey, -1);
    // A new section gets its header text now and insertAt -1; toBytes writes it after all original
    // bytes.
    if (index < 0)
        index = addSection(sectionKey, '[' + sectionText.toByteArray() + ']', -1);
    Section &s = m_sections[size_t(index)];
    const QByteArray keyName = folded(name);
    const auto found = s.keys.constFind(keyName);
    if (found != s.keys.constEnd()) {
        // An existing key keeps its place; for a line of the file only its text up to the line end
        // is replaced.
        m_keys[size_t(*found)].text = line;
        return true;
    }
    s.keys.insert(keyName, int(m_keys.size()));
    s.added.push_back(int(m_keys.size()));
    // start -1 keeps this line out of the in-place splices of toBytes.
    m_keys.push_back({-1, -1, line});
    return true;
}
