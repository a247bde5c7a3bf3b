#pragma once

#include <QStringList>
#include <QWidget>

// The item list of the drop-down selector: a top-level tool window owned by
// the selector, one row per item, the row under the pointer selected as the
// pointer moves. It never takes the keyboard focus.
class ComboList : public QWidget
{
    Q_OBJECT
public:
    explicit ComboList(QWidget *owner);

    void addItem(const QString &text);
    int count() const { return m_items.size(); }
    // The item's text; empty for an index that names no item.
    QString itemText(int index) const;
    // -1 when no item is selected.
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    // A row is 20 twips high for each point of the list's font.
    int rowHeightTwips() const;
    // The row under a height in pixels from the list's top, or -1 below the
    // last row or above the first.
    int rowAt(double y) const;

signals:
    // A mouse button went down on the list.
    void pressed();
    // The list's window stopped being the active window.
    void deactivated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void selectRowAt(double y);

    QStringList m_items;
    int m_selected = -1;
};
