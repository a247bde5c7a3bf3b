#pragma once

class QWidget;

// A control's place in its container in twips, as the layout tables give it.
namespace twips {

int left(const QWidget *control);
int top(const QWidget *control);
void move(QWidget *control, int left, int top);
void setGeometry(QWidget *control, int left, int top, int width, int height);

} // namespace twips
