#pragma once

#include "controls/CaptionLabel.h"
#include "controls/SkinnedControl.h"

#include <QImage>

// The labelled option: a round dot with a caption beside it. A click only
// raises Click; the host decides which option is selected and sets Value.
class C_Option : public SkinnedControl
{
    Q_OBJECT
public:
    explicit C_Option(QWidget *parent = nullptr);

    QString Caption() const { return m_label.text; }
    void setCaption(const QString &newValue);
    // True: selected, the yellow dot and a yellow caption.
    bool Value() const { return m_value; }
    void setValue(bool newValue);

    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    // What the control shows now: the dot and the caption label.
    const QImage &shownPicture() const;
    const CaptionLabel &captionLabel() const { return m_label; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showOption();
    // At least 500 twips wide, always 260 twips high.
    void sizeToRule();

    CaptionLabel m_label;
    bool m_value = false;
    bool m_pressed = false;
};
