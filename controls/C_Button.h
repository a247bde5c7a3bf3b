#pragma once

#include "controls/CaptionLabel.h"
#include "controls/PictureControl.h"

// The image button: a pill picture with a centred caption that shows a
// normal, a hover and a pressed look, and raises Click when a press on it
// ends, wherever the pointer is released.
class C_Button : public PictureControl
{
    Q_OBJECT
public:
    enum ButtonState { Normal = 0, Hover = 1, Pressed = 2 };

    explicit C_Button(QWidget *parent = nullptr);

    // 0 normal, 1 hover, 2 pressed; any other value shows no picture. Setting
    // the value the button already has does nothing at all.
    int State() const { return m_state; }
    void setState(int newValue);
    // The new text shows at once, centred; the picture is not redrawn.
    QString Caption() const { return m_label.text; }
    void setCaption(const QString &newValue);
    // The picture set: 0 the large pill, 1 the small one.
    int ButtonIndex() const { return m_buttonIndex; }
    void setButtonIndex(int newValue);

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // What the last drawing shows: the picture (null for none) and the caption.
    const QImage &shownPicture() const override { return *m_shownPicture; }
    const CaptionLabel &captionLabel() const { return m_label; }

signals:
    void MouseEnter();
    void MouseLeave();
    void Click();

protected:
    // The size of the set's normal picture; the caption is centred again.
    QSize ruleSize() const override;
    void resized() override { centreCaption(); }
    const CaptionLabel *caption() const override { return &m_label; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fitToPicture();
    void centreCaption();
    void showButton();
    void selectLook();

    quint8 m_buttonIndex = 0;
    quint8 m_state = Normal;
    // A mouse button went down on the picture and has not come up yet.
    bool m_buttonPressed = false;
    // A press landed on the picture; its releases end in Click.
    bool m_pressLanded = false;
    // A move has been seen since the pointer last left.
    bool m_pointerInside = false;
    const QImage *m_shownPicture;
    CaptionLabel m_label;
};
