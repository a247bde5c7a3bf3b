#include "controls/C_ComboBox.h"

#include "controls/Artwork.h"
#include "controls/ComboList.h"
#include "controls/Units.h"

#include <QApplication>
#include <QScreen>

namespace {

const quint32 CaptionColour = 0x00FFFFC0;
const QSize CaptionSizeTwips(1095, 255);
const int CaptionLeftTwips = 40;
// Each item is given 12.5 pixels of the list's height.
const double ListPixelsPerItem = 12.5;

struct CaptionLayout
{
    int topTwips;
    qreal points;
};
const CaptionLayout NormalCaption = {50, 10.5};
const CaptionLayout CompactCaption = {10, 9.0};

} // namespace

C_ComboBox::C_ComboBox(QWidget *parent)
    : PictureControl(0x007F7F7F, parent)
    , m_list(new ComboList(this))
{
    m_list->hide();
    m_list->resize(artwork::selectorHeader(false, false).width(), 0);
    connect(m_list, &ComboList::pressed, this, &C_ComboBox::rowPressed);
    connect(m_list, &ComboList::deactivated, this, &C_ComboBox::listDeactivated);

    m_label.text = QStringLiteral("0");
    m_label.colour = units::winColour(CaptionColour);
    m_label.sizeTwips = CaptionSizeTwips;
    layOutCaption();
    applySizeRule();
}

C_ComboBox::~C_ComboBox()
{
    // The list outlives this part of the object: it goes with the QWidget
    // base, and may report its deactivation on the way.
    disconnect(m_list, nullptr, this, nullptr);
}

void C_ComboBox::AddItem(const QString &ItemStr)
{
    m_list->addItem(ItemStr);
    if (m_list->selectedIndex() < 0)
        m_list->setSelectedIndex(0);
    m_list->resize(m_list->width(), units::roundHalfEven(m_list->count() * ListPixelsPerItem));
    reportChanged("AddItem");
}

int C_ComboBox::TopIndex() const
{
    return m_list->selectedIndex();
}

void C_ComboBox::setTopIndex(int newValue)
{
    const int index = qBound(-1, newValue, m_list->count() - 1);
    m_list->setSelectedIndex(index);
    m_label.text = m_list->itemText(index);
    update();
    reportChanged("TopIndex");
}

void C_ComboBox::setShowSize(bool newValue)
{
    m_showSize = newValue;
    showCombo();
    reportChanged("ShowSize");
}

void C_ComboBox::readProperties(const PropertyBag &bag)
{
    m_showSize = bag.read(QStringLiteral("ShowSize"), false).toBool();
    layOutCaption();
}

void C_ComboBox::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("ShowSize"), m_showSize);
}

const QImage &C_ComboBox::shownPicture() const
{
    return artwork::selectorHeader(m_showSize, m_headerPressed);
}

// Made once the size is known at load; a later ShowSize keeps this layout.
void C_ComboBox::layOutCaption()
{
    const CaptionLayout &layout = m_showSize ? CompactCaption : NormalCaption;
    m_label.posTwips = QPoint(CaptionLeftTwips, layout.topTwips);
    m_label.font = captionFont(QStringLiteral("Arial"), layout.points, true);
}

QSize C_ComboBox::ruleSize() const
{
    return artwork::selectorHeader(m_showSize, false).size();
}

void C_ComboBox::showCombo()
{
    update();
    if (!m_listOpen) {
        m_list->hide();
        return;
    }
    placeList();
    m_list->show();
}

// Below the header, or above the selector when the list would reach the
// screen's bottom; worked out in twips.
void C_ComboBox::placeList()
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int topTwips = units::pixelsToTwips(origin.y());
    const int headerTwips = units::pixelsToTwips(artwork::selectorHeader(m_showSize, false).height());
    const int listTwips = units::pixelsToTwips(m_list->height());
    const QScreen *display = screen();
    const int screenBottomTwips = display ? units::pixelsToTwips(display->geometry().bottom() + 1) : 0;

    const int below = topTwips + headerTwips + 1;
    const int listTopTwips = listTwips + below >= screenBottomTwips ? topTwips - listTwips - 1 : below;
    m_list->move(origin.x(), units::twipsToPixels(listTopTwips));
}

void C_ComboBox::closeList()
{
    // When the list's window took the activation, give it back to the
    // selector's window so the focus returns to the selector.
    const bool listWasActive = m_list->isActiveWindow();
    m_listOpen = false;
    showCombo();
    if (listWasActive)
        window()->activateWindow();
}

void C_ComboBox::mousePressEvent(QMouseEvent *)
{
    m_headerPressed = true;
    m_listOpen = !m_listOpen;
    showCombo();
}

void C_ComboBox::mouseReleaseEvent(QMouseEvent *)
{
    m_headerPressed = false;
    showCombo();
}

void C_ComboBox::rowPressed()
{
    const int index = m_list->selectedIndex();
    closeList();
    m_label.text = m_list->itemText(index);
    update();
    // Nothing is selected only after the host set TopIndex to -1 and the
    // press missed every row: there is no row to report.
    if (index >= 0)
        emit Click(index);
}

void C_ComboBox::focusOutEvent(QFocusEvent *event)
{
    PictureControl::focusOutEvent(event);
    // The list's own window taking the activation is no loss of focus.
    if (m_listOpen && !m_list->isActiveWindow())
        closeList();
}

void C_ComboBox::listDeactivated()
{
    // The focus comes back to the selector when its window is activated
    // with the selector as its focus widget; anywhere else, it is lost.
    if (!m_listOpen)
        return;
    if (QApplication::activeWindow() == window() && window()->focusWidget() == this)
        return;
    closeList();
}

void C_ComboBox::hideEvent(QHideEvent *event)
{
    PictureControl::hideEvent(event);
    if (m_listOpen)
        closeList();
}
