#pragma once

#include "controls/PictureControl.h"

// The picture pad: one of seventeen faces, lit or unlit. A click only raises
// Click; the host decides which pads light up and sets their Value.
class C_OptionEx : public PictureControl
{
    Q_OBJECT
public:
    explicit C_OptionEx(QWidget *parent = nullptr);

    // The face pair, 0 to 16; any other value shows no picture.
    int ButtonIndex() const { return m_buttonIndex; }
    void setButtonIndex(int newValue);
    // True: the lit face.
    bool Value() const { return m_value; }
    void setValue(bool newValue);

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    const QImage &shownPicture() const override;

signals:
    void Click();

protected:
    // The size of the pair's lit picture.
    QSize ruleSize() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint8 m_buttonIndex = 0;
    bool m_value = false;
    bool m_pressedOnPicture = false;
};
