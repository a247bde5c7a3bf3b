/*
 * Each row helper creates controls, puts them into each value or state, and grabs their rendering.
 * composeSheet stacks the rows top to bottom on a dark background, and the test scales the sheet
 * up before saving it. Only the save itself is asserted; the faces are not compared with anything.
 */
#include "controls/Artwork.h"
#include "controls/C_Button.h"
#include "controls/C_ComboBox.h"
#include "controls/C_FlagBar.h"
#include "controls/C_Option.h"
#include "controls/C_OptionEx.h"
#include "controls/ComboList.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

// Renders every face of every picture control, as the controls draw them, to
// one PNG in the build directory for a reviewer to look at.
namespace {

// Gap is the spacing in pixels around and between faces. Scale is the enlargement applied to the
// finished sheet.
const int Gap = 6;
const int Scale = 3;

// Two passes go over the same rows. The first sizes the sheet: the width of the widest row plus
// gaps, and the sum of the row heights, each row as tall as its tallest face. The second draws
// each face at its top-left corner in that layout. For example, a single row with faces 36 and 44
// px wide and 22 px tall gives a sheet of 98 by 34.
QImage composeSheet(const QList<QList<QImage>> &rows)
{
    int width = 0;
    int height = Gap;
    for (const auto &row : rows) {
        int rowWidth = Gap;
        int rowHeight = 0;
        for (const QImage &face : row) {
            rowWidth += face.width() + Gap;
            rowHeight = qMax(rowHeight, face.height());
        }
        width = qMax(width, rowWidth);
        height += rowHeight + Gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(units::winColour(0x00282828));
    QPainter painter(&sheet);
    int y = Gap;
    for (const auto &row : rows) {
        int x = Gap;
        int rowHeight = 0;
        for (const QImage &face : row) {
            painter.drawImage(x, y, face);
            x += face.width() + Gap;
            rowHeight = qMax(rowHeight, face.height());
        }
        y += rowHeight + Gap;
    }
    return sheet;
}

QList<QImage> padRow(bool lit)
{
    QList<QImage> row;
    // One grab per pad face, with every face either lit or unlit. The controls are grabbed without
    // ever being shown.
    for (int face = 0; face < artwork::PadFaceCount; ++face) {
        C_OptionEx pad;
        pad.setButtonIndex(face);
        pad.setValue(lit);
        row << pad.grab().toImage();
    }
    return row;
}

QList<QImage> optionAndButtonRow()
{
    QList<QImage> row;
    for (bool value : {true, false}) {
        C_Option option;
        // Options are given a width by hand, and a caption of a different length for each value.
        option.resize(110, 17);
        option.setCaption(value ? QStringLiteral("Balanced") : QStringLiteral("Aid"));
        option.setValue(value);
        row << option.grab().toImage();
    }
    const char *captions[] = {"Read", "Save"};
    for (int set = 0; set < artwork::ButtonSetCount; ++set) {
        for (int state = 0; state < artwork::ButtonStateCount; ++state) {
            C_Button button;
            button.setButtonIndex(set);
            button.setCaption(QString::fromLatin1(captions[set]));
            button.setState(state);
            row << button.grab().toImage();
        }
    }
    return row;
}

QList<QImage> switchAndSelectorRow()
{
    QList<QImage> row;
    for (bool on : {false, true}) {
        C_FlagBar flag;
        flag.setValue(on);
        row << flag.grab().toImage();
    }
    QImage openList;
    // For each header size the row gets the closed header, then the header pressed with its list
    // open. The list is hovered at y 30, row 2, and grabbed only for the full size. That grab goes
    // at the row's end.
    for (bool compact : {false, true}) {
        C_ComboBox combo;
        MemoryPropertyBag bag{{"ShowSize", compact}};
        combo.readProperties(bag);
        combo.resize(1, 1);
        for (int mode = 1; mode <= 6; ++mode)
            combo.AddItem(QStringLiteral("MUSIC%1").arg(mode));
        combo.setTopIndex(0);
        row << combo.grab().toImage();
        synthetic::press(&combo, QPointF(5, 5));
        row << combo.grab().toImage();
        auto *list = combo.findChild<ComboList *>();
        synthetic::move(list, QPointF(5, 30));
        if (!compact)
            openList = list->grab().toImage();
        // The release, then a second press and release, close the list before the selector is
        // destroyed at the end of the loop.
        synthetic::release(&combo, QPointF(5, 5));
        synthetic::press(&combo, QPointF(5, 5));
        synthetic::release(&combo, QPointF(5, 5));
    }
    row << openList;
    return row;
}

} // namespace

TEST(ContactSheet, RendersEveryFaceOfEveryControl)
{
    const QImage sheet = composeSheet({padRow(true), padRow(false), optionAndButtonRow(),
                                       switchAndSelectorRow()});
    // FastTransformation keeps the enlargement hard-edged, so each sheet pixel becomes a 3 by 3
    // block.
    const QImage large = sheet.scaled(sheet.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("controls-contact-sheet.png");
    EXPECT_TRUE(large.save(path)) << path.toStdString();
}
