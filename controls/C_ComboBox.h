#pragma once

#include "controls/CaptionLabel.h"
#include "controls/PictureControl.h"

class ComboList;

// The drop-down selector: a header picture showing the selected item, and a
// list that opens below the header (above it near the screen's bottom) as a
// window of its own. A press on the header opens or closes the list; a press
// on a row closes it and raises Click with the row's index; the selector
// losing the focus closes it without an event.
class C_ComboBox : public PictureControl
{
    Q_OBJECT
public:
    explicit C_ComboBox(QWidget *parent = nullptr);
    ~C_ComboBox() override;

    // Appends an item; the first one becomes the selection. The header
    // caption does not change.
    void AddItem(const QString &ItemStr);
    // The selected item, -1 for none. Setting it shows the item's text in the
    // header; a value past the last item selects the last one.
    int TopIndex() const;
    void setTopIndex(int newValue);
    // True: the compact header. The caption's layout follows the value read
    // with the stored properties only.
    bool ShowSize() const { return m_showSize; }
    void setShowSize(bool newValue);

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // What the header shows now: its picture and its caption.
    const QImage &shownPicture() const override;
    const CaptionLabel &captionLabel() const { return m_label; }

signals:
    // E_Index: the row pressed, from 0. The list has closed and the header
    // shows the row's text when it arrives.
    void Click(int E_Index);

protected:
    // The size of the header picture of its size; then the header is drawn.
    QSize ruleSize() const override;
    void resized() override { showCombo(); }
    const CaptionLabel *caption() const override { return &m_label; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void layOutCaption();
    void showCombo();
    void placeList();
    void closeList();
    void rowPressed();
    void listDeactivated();

    ComboList *m_list;
    CaptionLabel m_label;
    bool m_showSize = false;
    bool m_headerPressed = false;
    bool m_listOpen = false;
};
