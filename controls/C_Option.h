#pragma once

#include "controls/CaptionLabel.h"
#include "controls/PictureControl.h"

// The labelled option: a round dot with a caption beside it. A click only
// raises Click; the host decides which option is selected and sets Value.
class C_Option : public PictureControl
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

    const QImage &shownPicture() const override;
    const CaptionLabel &captionLabel() const { return m_label; }

signals:
    void Click();

protected:
    // At least 500 twips wide, always 260 twips high.
    QSize ruleSize() const override;
    const CaptionLabel *caption() const override { return &m_label; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showOption();

    CaptionLabel m_label;
    bool m_value = false;
    bool m_pressed = false;
};
