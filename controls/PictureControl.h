#pragma once

#include "controls/SkinnedControl.h"

#include <QImage>

struct CaptionLabel;

// What the picture-based controls share: they show one stored picture at
// their top-left corner, some with a caption over it, on a background that
// never shows once they have the size their rule gives them, whatever size
// the host lays out.
class PictureControl : public SkinnedControl
{
    Q_OBJECT
public:
    // The picture shown now; null when the control's properties name none.
    virtual const QImage &shownPicture() const = 0;

protected:
    PictureControl(quint32 backgroundColour, QWidget *parent);

    // The size the control takes at every resize; an empty size keeps the
    // current one (no picture to size to).
    virtual QSize ruleSize() const = 0;
    // Runs after every resize, once the rule has been applied.
    virtual void resized() {}
    // The caption drawn over the picture, for controls that have one.
    virtual const CaptionLabel *caption() const { return nullptr; }

    void applySizeRule();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_background;
};
