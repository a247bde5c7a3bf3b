#pragma once

#include "controls/PictureControl.h"

// The slide switch: a press right of its middle turns it on, left of it off,
// exactly on it keeps it; every press raises Click after the switch moved.
class C_FlagBar : public PictureControl
{
    Q_OBJECT
public:
    explicit C_FlagBar(QWidget *parent = nullptr);

    // The picture pair; only pair 0 exists, others show no picture.
    int ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int newValue);
    // The on picture, or the off picture when ValueInvert is set.
    bool Value() const { return m_switchOn != m_valueInvert; }
    void setValue(bool newValue);
    // Keeps the picture, so Value turns to its opposite.
    bool ValueInvert() const { return m_valueInvert; }
    void setValueInvert(bool newValue);

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    const QImage &shownPicture() const override;

signals:
    void Click();

protected:
    // The size of the pair's off picture.
    QSize ruleSize() const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    quint8 m_buttonStyle = 0;
    bool m_switchOn = false;
    bool m_valueInvert = false;
};
