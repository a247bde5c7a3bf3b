#include "console/VolumeSettings.h"

#include "console/StartSettingRules.h"
#include "controls/C_ScrollBar.h"
#include "controls/Units.h"
#include "link/CommandSender.h"
#include "link/Protocol.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace {

using consoleindex::startBox;
using consoleindex::StartEntry;

constexpr quint32 Black = 0x00000000;
constexpr quint32 Red = 0x000000FF;

constexpr int EnterCode = 13;
constexpr int DroppedKey = 0;
constexpr int NoCharacter = -1;

// QLineEdit's own default, which cuts nothing a box is given.
constexpr int UnlimitedLength = 32767;

int channelOf(int index)
{
    return index / 3;
}

StartEntry entryOf(int index)
{
    return StartEntry(index % 3);
}

// The other box of a Min or Max box's pair.
int pairOf(int index)
{
    const int k = channelOf(index);
    return entryOf(index) == StartEntry::Min ? startBox(k, StartEntry::Max) : startBox(k, StartEntry::Min);
}

// The character a key types, as the box's key handler sees it: Enter is 13;
// keys that type nothing (arrows, Home, End, Delete, Tab) have none.
int characterCode(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterCode;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return NoCharacter;
    default:
        break;
    }
    if (key->text().isEmpty())
        return NoCharacter;
    return key->text().at(0).unicode();
}

bool isDigitCode(int c)
{
    return c >= '0' && c <= '9';
}

// The box's length limit binds what the operator types or pastes, never what
// code writes: a read or a profile that puts "120" into a box must see its
// commit fail, not commit a cut "12". A validator checks user input only.
void limitEntryLength(QLineEdit *box)
{
    const int limit = box->maxLength();
    box->setMaxLength(UnlimitedLength);
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(".{0,%1}").arg(limit),
                           QRegularExpression::DotMatchesEverythingOption),
        box));
}

} // namespace

VolumeSettings::VolumeSettings(const Faders &faders, const Boxes &boxes, const Spins &spins,
                               CommandSender &link, QObject *parent)
    : QObject(parent)
    , m_faders(faders)
    , m_boxes(boxes)
    , m_spins(spins)
    , m_link(link)
{
    for (int k = 0; k < ChannelCount; ++k)
        connect(m_faders[k], &C_ScrollBar::Scroll, this, [this, k] { levelScroll(k); });
    for (int i = 0; i < BoxCount; ++i) {
        connect(m_boxes[i], &QLineEdit::textChanged, this, [this, i] { boxChange(i); });
        connect(m_spins[i], &QScrollBar::valueChanged, this, [this, i] { VScroll1Change(i); });
        // Keys arrive one by one, never composed, so the digit rule sees them all.
        m_boxes[i]->setAttribute(Qt::WA_InputMethodEnabled, false);
        m_boxes[i]->installEventFilter(this);
        if (entryOf(i) != StartEntry::Mode)
            limitEntryLength(m_boxes[i]);
    }
}

bool VolumeSettings::CommitVolumeEntry(int index)
{
    if (index < 0 || index >= BoxCount)
        return false;
    const StartEntry entry = entryOf(index);
    if (entry == StartEntry::Mode)
        return true;
    const int other = pairOf(index);
    QScrollBar *spin = m_spins[index];
    const startrules::Commit commit = startrules::commit(entry, m_boxes[index]->text(), m_boxes[other]->text(),
                                                         spinValue(other), spin->minimum(), spin->maximum());
    if (commit.text)
        m_boxes[index]->setText(*commit.text);
    if (!commit.spin)
        return false;
    spin->setValue(*commit.spin);

    if (entry == StartEntry::Max)
        levelClamp(channelOf(index));
    return true;
}

void VolumeSettings::VScroll1Change(int index)
{
    if (index < 0 || index >= BoxCount)
        return;
    const StartEntry entry = entryOf(index);
    if (entry == StartEntry::Mode) {
        m_boxes[index]->setText(startrules::modeText(channelOf(index), spinValue(index)));
    } else {
        // Setting the spin runs this rule once more, nested, for the same spin.
        const int kept = startrules::keptInPair(entry, spinValue(index), spinValue(pairOf(index)));
        if (kept != spinValue(index))
            m_spins[index]->setValue(kept);
        m_boxes[index]->setText(QString::number(spinValue(index)));
    }
    setTextColour(index, Black);
}

bool VolumeSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    for (int i = 0; i < BoxCount; ++i) {
        if (watched != m_boxes[i])
            continue;
        const auto *key = static_cast<QKeyEvent *>(event);
        int c = characterCode(key);
        if (c == NoCharacter)
            return false;
        boxKeyPress(i, c);
        // A key that types several characters at once passes only as digits.
        for (const QChar ch : key->text())
            if (!isDigitCode(ch.unicode()))
                c = DroppedKey;
        return c == DroppedKey;
    }
    return QObject::eventFilter(watched, event);
}

void VolumeSettings::levelScroll(int channel)
{
    levelClamp(channel);
    if (!m_link.isConnected())
        return;
    C_ScrollBar *fader = m_faders[channel];
    // The fader ignores the pointer while its level is in flight.
    fader->setEnabledValue(false);
    m_link.SendCommand(false, 0, protocol::CmdSet, protocol::BlockVolume, 0, quint8(channel),
                       quint8(fader->Value()), false);
    fader->setEnabledValue(true);
}

void VolumeSettings::boxChange(int index)
{
    // Red: the text differs from what the box last showed black.
    setTextColour(index, Red);
}

void VolumeSettings::boxKeyPress(int index, int &c)
{
    if (c == EnterCode) {
        if (!CommitVolumeEntry(index))
            m_boxes[index]->setText(QString::number(spinValue(index)));
        setTextColour(index, Black);
    }
    if (!isDigitCode(c))
        c = DroppedKey;
}

void VolumeSettings::levelClamp(int channel)
{
    C_ScrollBar *fader = m_faders[channel];
    const int level = startrules::clampedLevel(boxValue(startBox(channel, StartEntry::Max)), fader->Value());
    if (level != fader->Value())
        fader->setValue(level);
}

void VolumeSettings::setEntryText(int index, const QString &text)
{
    if (index >= 0 && index < BoxCount)
        m_boxes[index]->setText(text);
}

bool VolumeSettings::setStartModeSpin(int index, int value)
{
    if (index < 0 || index >= BoxCount || entryOf(index) != StartEntry::Mode)
        return false;
    QScrollBar *spin = m_spins[index];
    if (value < spin->minimum() || value > spin->maximum())
        return false;
    spin->setValue(value);
    VScroll1Change(index);
    return true;
}

int VolumeSettings::volumeFader(int channel) const
{
    return m_faders[channel]->Value();
}

void VolumeSettings::setVolumeFader(int channel, int value)
{
    m_faders[channel]->setValue(value);
}

std::optional<double> VolumeSettings::entryNumber(int index) const
{
    return units::parseDecimal(m_boxes[index]->text());
}

double VolumeSettings::boxValue(int index) const
{
    return entryNumber(index).value_or(spinValue(index));
}

int VolumeSettings::spinValue(int index) const
{
    return m_spins[index]->value();
}

void VolumeSettings::setTextColour(int index, quint32 colour)
{
    QPalette palette = m_boxes[index]->palette();
    palette.setColor(QPalette::Text, units::winColour(colour));
    m_boxes[index]->setPalette(palette);
}
