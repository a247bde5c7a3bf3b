// Time of one fader draw and one progress bar draw, offscreen. A drag draws
// the fader once for every mouse move, and a bulk exchange draws the bar
// every fifth frame, so each should stay well under half a millisecond.
#include "controls/C_ProgressBar.h"
#include "controls/C_ScrollBar.h"
#include "controls/ValueTip.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 3000;

double microsecondsPerCall(const std::function<void(int)> &call)
{
    for (int i = 0; i < Rounds / 10; ++i)
        call(i);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i)
        call(i);
    return double(timer.nsecsElapsed()) / Rounds / 1000.0;
}

void report(const char *what, double microseconds)
{
    std::printf("%-44s %8.1f us  (target < 500 us)\n", what, microseconds);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    C_ScrollBar fader;
    fader.setMaxValue(127);
    fader.setTitle(QStringLiteral("BASS"));
    fader.setValueTipType(valuetip::ValueTipMilliseconds);
    fader.resize(100, 100);
    QImage faderImage(fader.size(), QImage::Format_ARGB32_Premultiplied);
    report("fader draw (face and labels)", microsecondsPerCall([&](int i) {
               fader.setValue(i % 128);
               fader.render(&faderImage);
           }));

    C_ProgressBar bar;
    bar.resize(738, 22);
    QImage barImage(bar.size(), QImage::Format_ARGB32_Premultiplied);
    report("bar draw, 738 x 22 (set Value)", microsecondsPerCall([&](int i) {
               bar.setValue(i % 101);
           }));
    report("bar draw and repaint, 738 x 22", microsecondsPerCall([&](int i) {
               bar.setValue(i % 101);
               bar.render(&barImage);
           }));
    return 0;
}
