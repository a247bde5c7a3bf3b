/*
 * Asserts that a named control of the window exists, sits in the expected container (the window
 * itself when the container name is empty) and at the rectangle for the window's current layout;
 * an empty rectangle checks the position only.
 */
#include "tests/support/ControlPlace.h"

#include "console/ConsoleWindow.h"

#include <gtest/gtest.h>

#include <string>

void expectPlaced(const ConsoleWindow &window, const ControlPlace &place)
{
    SCOPED_TRACE(std::string(place.name) + " " + std::to_string(place.index));
    const QWidget *control = window.control(QString::fromLatin1(place.name), place.index);
    ASSERT_NE(control, nullptr);
    const QString container = *place.container ? QString::fromLatin1(place.container) : window.objectName();
    EXPECT_EQ(control->parentWidget()->objectName(), container);
    const QRect expected = window.layoutId() == LayoutId::MainFrmBig ? place.bigRect : place.smallRect;
    EXPECT_EQ(control->pos(), expected.topLeft());
    if (!expected.isEmpty()) {
        EXPECT_EQ(control->size(), expected.size());
    }
}
