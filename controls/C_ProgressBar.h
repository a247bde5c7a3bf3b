#pragma once

#include "controls/SkinnedControl.h"

#include <QImage>

// How far a bulk exchange has gone: a black frame, a fixed ramp from red at
// the left to blue at the right that uncovers with the percentage, a light
// grey remainder and the percentage as text. No input, no events, no stored
// properties.
class C_ProgressBar : public SkinnedControl
{
    Q_OBJECT
public:
    explicit C_ProgressBar(QWidget *parent = nullptr);

    // Percentage, limited to 0..100; draws at once.
    void setValue(int newValue);
    int Value() const { return m_value; }

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawProgress();

    int m_value = 0;
    // What is drawn stays here and is shown at every repaint.
    QImage m_surface;
};
