#pragma once

#include "controls/PropertyBag.h"

#include <QWidget>

// What every skinned control shares: it draws itself, raises events only on
// user input, and keeps its design-time properties in a PropertyBag.
class SkinnedControl : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Reads the stored keys in the control's own order; a missing key takes
    // its default.
    virtual void readProperties(const PropertyBag &bag) = 0;
    // Writes every stored key, default or not, in the same order.
    virtual void writeProperties(PropertyBag &bag) const = 0;

signals:
    // Every setter reports the property it set; a layout editor uses it to
    // know that the layout must be saved. Never an input event.
    void propertyChanged(const QString &name);

protected:
    void reportChanged(const char *name) { emit propertyChanged(QString::fromLatin1(name)); }
};
