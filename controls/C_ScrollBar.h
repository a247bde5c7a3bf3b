#pragma once

#include "controls/FaderGeometry.h"
#include "controls/SkinnedControl.h"

#include <QFont>
#include <QString>

class QPainter;

// The console's vertical fader: a knob on a groove beside an eleven-tick
// scale, a title, a value tip in the parameter's unit and three scale
// captions. Value runs from 0 at the bottom to MaxValue at the top.
//
// Setters never raise Scroll or MouseIn; those come only from the operator's
// mouse and keys. Enabled is the fader's own flag: while it is false the
// widget still receives input and ignores it, so a handler can hold the knob
// still while its value is in flight. Its setter has a name of its own:
// QWidget::setEnabled is the window-level switch and stays what it is,
// whatever type the call goes through.
class C_ScrollBar : public SkinnedControl
{
    Q_OBJECT
public:
    explicit C_ScrollBar(QWidget *parent = nullptr);

    // Properties the host sets and reads.
    bool Enabled() const { return m_enabled; }
    void setEnabledValue(bool newValue);
    // Limited to 0..MaxValue.
    void setValue(int newValue);
    int Value() const { return m_value; }
    // Shown as given until the next re-format of the tip.
    void setValueTip(const QString &newValue);
    QString ValueTip() const { return m_valueTip; }
    // Value becomes half the new maximum, ties to even. A maximum below 1
    // counts as 1 here and in the preview.
    void setMaxValue(int newValue);
    // Value stays, lowered to the new maximum when above it.
    void setMaxValuePreview(int newValue);
    int MaxValue() const { return m_maxValue; }
    void setTitle(const QString &newValue);
    QString Title() const { return m_title; }
    void setTitleVisible(bool newValue);
    bool TitleVisible() const { return m_titleVisible; }
    // Redraws in the new proportions; the height follows at the next resize.
    void setShowSize(bool newValue);
    bool ShowSize() const { return m_showSize; }
    void setText1(const QString &newValue);
    QString Text1() const { return m_text1; }
    void setText2(const QString &newValue);
    QString Text2() const { return m_text2; }
    void setText3(const QString &newValue);
    QString Text3() const { return m_text3; }
    // Kept for the host; the fader itself never reads it.
    void setValueGlobal(bool newValue);
    bool ValueGlobal() const { return m_valueGlobal; }
    // One of valuetip::ValueTipType.
    void setValueTipType(int newValue);
    int ValueTipType() const { return m_valueTipType; }

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

signals:
    // The operator changed Value by a drag step or an arrow key.
    void Scroll();
    // The pointer entered the knob zone while the fader was enabled.
    void MouseIn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FaderGeometry geometry() const { return FaderGeometry(m_maxValue, m_showSize); }
    int knobY() const { return geometry().knobY(m_value); }
    void storeMaxValue(int newValue);
    void updateValueTip();
    void enterKnob();
    void leaveKnob();
    void moveCursorToKnob();
    void drawFader(QPainter &painter) const;
    void drawLabels(QPainter &painter) const;

    // Model.
    int m_value = 0;
    int m_maxValue = 1;
    int m_lastReported = 0;
    bool m_enabled = true;
    bool m_showSize = false;
    bool m_valueGlobal = false;
    int m_valueTipType = 0;

    // Input state.
    bool m_knobGrabbed = false;
    bool m_knobHover = false;
    bool m_keysActive = false;

    // Label texts and places.
    QString m_title;
    bool m_titleVisible = true;
    QString m_valueTip;
    QString m_text1;
    QString m_text2;
    QString m_text3;
    int m_middleCaptionTop;
    int m_bottomCaptionTop;
    QFont m_titleFont;
    QFont m_labelFont;
};
