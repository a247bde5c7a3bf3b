#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// The bytes of a private-profile (INI) file, with the lookup and edit rules
// of the platform's profile functions: section and key names match without
// regard to ASCII letter case, blanks around names and values are dropped, a
// value in matching quotes loses them, and the first section and key of a
// name win. The file is parsed once; edits replace a key's line in place or
// add it at the end of its section (a missing section at the end of the
// file), and every byte they do not replace stays as it was: other code
// pages, a byte-order mark, each line's own line end.
class IniFile
{
public:
    // Any bytes are accepted; lines end at LF.
    static IniFile fromBytes(const QByteArray &bytes);
    // Added lines end as the file's first line does; CR LF in a new file.
    QByteArray toBytes() const;

    // Nothing when the section or the key does not exist.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    // False, with nothing changed, for names or values that a line cannot hold.
    bool setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);

private:
    // A key line: where the original stands in the bytes, or its new text.
    struct KeyLine
    {
        qsizetype start = -1;
        qsizetype end = -1; // before the line end
        std::optional<QByteArray> text;
    };
    struct Section
    {
        // Empty for a section of the original bytes.
        QByteArray header;
        // Keys added to an original section go here: after its last
        // non-blank line, so blank lines before the next section stay there.
        qsizetype insertAt = -1;
        // Folded names to indexes in m_keys; the first line of a name wins.
        QHash<QByteArray, int> keys;
        std::vector<int> added;
    };

    int addSection(const QByteArray &folded, QByteArray header, qsizetype insertAt);
    QByteArrayView lineText(const KeyLine &line) const;

    QByteArray m_bytes;
    // The byte-order mark, which no line parse sees.
    qsizetype m_textStart = 0;
    QByteArray m_eol = QByteArrayLiteral("\r\n");
    std::vector<KeyLine> m_keys;
    std::vector<Section> m_sections;
    QHash<QByteArray, int> m_sectionIndex;
};
