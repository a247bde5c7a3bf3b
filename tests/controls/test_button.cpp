/*
 * Drives C_Button through synthetic pointer events and property bags. It checks clicks, entering
 * and leaving, the picture and caption each state shows, the size and font chosen by the button
 * index, and which properties are loaded and saved. The ButtonTest fixture loads index 0 with a
 * caption and shows the button before each test. Results are read back through State(),
 * shownPicture() and captionLabel(), and the picture is compared with artwork::buttonFace for the
 * same set and state.
 */
#include "controls/Artwork.h"
#include "controls/C_Button.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// These are the expected caption colours: LightGrey for Normal and Hover, PaleBlue for Pressed.
// They are built with units::winColour so they compare equal to the label's colour.
const QColor LightGrey = units::winColour(0x00E3E1DF);
const QColor PaleBlue = units::winColour(0x00FFC0C0);

// A shown button with the caption the console gives its first command button.
struct ButtonTest : ::testing::Test
{
    ButtonTest()
    {
        button.readProperties(MemoryPropertyBag{{"ButtonIndex", 0}, {"Caption", "Read"}});
        button.show();
    }
    C_Button button;
};

} // namespace

TEST_F(ButtonTest, PressAndReleaseRaiseOneClickWithAnyMouseButton)
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // Each mouse button gets its own spy. The press alone sets Pressed and raises nothing. The
    // release raises exactly one Click and leaves Hover, because the pointer is still over the
    // button at (30, 13).
    for (Qt::MouseButton mouseButton : buttons) {
        QSignalSpy clicks(&button, &C_Button::Click);
        synthetic::press(&button, QPointF(30, 13), mouseButton);
        EXPECT_EQ(button.State(), C_Button::Pressed);
        EXPECT_EQ(clicks.count(), 0);
        synthetic::release(&button, QPointF(30, 13), mouseButton);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(button.State(), C_Button::Hover);
    }
}

TEST_F(ButtonTest, ReleaseOutsideStillClicks)
{
    QSignalSpy clicks(&button, &C_Button::Click);
    synthetic::move(&button, QPointF(30, 13));
    synthetic::press(&button, QPointF(30, 13));
    // The pointer is dragged to (300, 200), outside the button, with the left button held. The
    // button stays Pressed out there, and the release still counts as a click and returns it to
    // Hover, not Normal.
    synthetic::move(&button, QPointF(300, 200), Qt::LeftButton);
    EXPECT_EQ(button.State(), C_Button::Pressed);
    synthetic::release(&button, QPointF(300, 200));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button.State(), C_Button::Hover);
}

TEST_F(ButtonTest, PressOnTheCaptionIsAPressOnThePicture)
{
    const CaptionLabel &label = button.captionLabel();
    // This point is 3 px right of and 6 px below the label's top-left corner, converted from
    // twips. It lands on the caption, and the press there must reach the button.
    const QPointF onCaption(units::twipsToPixels(label.posTwips.x()) + 3,
                            units::twipsToPixels(label.posTwips.y()) + 6);
    QSignalSpy clicks(&button, &C_Button::Click);
    synthetic::click(&button, onCaption);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonTest, ClickHandlerRunsWhileThePressedPictureShows)
{
    bool pressedLookDuringClick = false;
    // The handler forces a paint with grab() and samples the look at that moment: the set 0
    // pressed face and a PaleBlue caption. After the handler returns, the button shows Hover, so
    // the state changes only once the handler has finished.
    QObject::connect(&button, &C_Button::Click, [&] {
        // A repaint while the handler runs, as a long exchange's window gets.
        button.grab();
        pressedLookDuringClick = button.shownPicture() == artwork::buttonFace(0, C_Button::Pressed)
                                 && button.captionLabel().colour == PaleBlue;
    });
    synthetic::click(&button, QPointF(30, 13));
    EXPECT_TRUE(pressedLookDuringClick);
    EXPECT_EQ(button.shownPicture(), artwork::buttonFace(0, C_Button::Hover));
}

TEST_F(ButtonTest, EnterAndLeaveAreRaisedOnceEach)
{
    QSignalSpy enters(&button, &C_Button::MouseEnter);
    QSignalSpy leaves(&button, &C_Button::MouseLeave);
    // An enter event alone raises no MouseEnter. The first move inside raises it, and the three
    // further moves add nothing.
    synthetic::enter(&button, QPointF(1, 1));
    EXPECT_EQ(enters.count(), 0);
    for (int x = 1; x < 5; ++x)
        synthetic::move(&button, QPointF(x, 5));
    EXPECT_EQ(enters.count(), 1);
    EXPECT_EQ(button.State(), C_Button::Hover);

    // The second leave is a duplicate and must not raise a second MouseLeave.
    synthetic::leave(&button);
    synthetic::leave(&button);
    EXPECT_EQ(leaves.count(), 1);
    EXPECT_EQ(button.State(), C_Button::Normal);
    EXPECT_EQ(button.shownPicture(), artwork::buttonFace(0, C_Button::Normal));

    // A move after leaving counts as a fresh entry.
    synthetic::move(&button, QPointF(10, 5));
    EXPECT_EQ(enters.count(), 2);
}

TEST_F(ButtonTest, CaptionColourAndTopFollowTheState)
{
    // Each case gives the set 0 face, the caption colour and the caption top in twips. Hover lifts
    // the caption 10 twips above Normal's 80, and Pressed drops it 10 twips below.
    const struct { int state; QColor colour; int topTwips; } cases[] = {
        {C_Button::Normal, LightGrey, 80},
        {C_Button::Hover, LightGrey, 70},
        {C_Button::Pressed, PaleBlue, 90},
    };
    for (const auto &c : cases) {
        button.setState(c.state);
        EXPECT_EQ(button.shownPicture(), artwork::buttonFace(0, c.state)) << c.state;
        EXPECT_EQ(button.captionLabel().colour, c.colour) << c.state;
        EXPECT_EQ(button.captionLabel().posTwips.y(), c.topTwips) << c.state;
    }
    // No picture for other states; the caption keeps its colour and place.
    button.setState(7);
    EXPECT_TRUE(button.shownPicture().isNull());
    EXPECT_EQ(button.captionLabel().colour, PaleBlue);
    EXPECT_EQ(button.captionLabel().posTwips.y(), 90);
}

TEST_F(ButtonTest, SettingTheCurrentStateDoesNothing)
{
    // propertyChanged fires only on a real change. A freshly shown button is already Normal, so
    // only the move to Hover counts.
    QSignalSpy changes(&button, &SkinnedControl::propertyChanged);
    button.setState(C_Button::Normal);
    EXPECT_EQ(changes.count(), 0);
    button.setState(C_Button::Hover);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ButtonTest, SetsAndPointSizesFollowButtonIndexWhateverTheLayout)
{
    const struct { int index; QSize twips; qreal points; } cases[] = {
        {0, QSize(945, 390), 12.0},
        {1, QSize(645, 345), 8.0},
    };
    for (const auto &c : cases) {
        button.setButtonIndex(c.index);
        // The 120 by 60 geometry is overridden by the size of the index's set: 945 by 390 twips
        // with a 12-point caption for set 0, and 645 by 345 with 8 points for set 1.
        button.setGeometry(0, 0, 120, 60);
        EXPECT_EQ(button.size() * units::TwipsPerPixel, c.twips) << c.index;
        EXPECT_EQ(button.captionLabel().font.pointSizeF(), c.points) << c.index;
        EXPECT_EQ(button.shownPicture(), artwork::buttonFace(c.index, C_Button::Normal)) << c.index;
    }
}

TEST_F(ButtonTest, CaptionIsCentredOnItsWidth)
{
    button.setCaption(QStringLiteral("Upload"));
    const CaptionLabel &label = button.captionLabel();
    const int labelWidth = label.currentSizeTwips(&button).width();
    EXPECT_GT(labelWidth, 0);
    // The label's x is half the space that the 945-twip width leaves beside the caption text. For
    // example, a caption 600 twips wide sits at 172.5, within the 0.5 tolerance.
    EXPECT_NEAR(label.posTwips.x(), (945 - labelWidth) / 2.0, 0.5);
}

TEST(Button, CaptionTextsWithAndWithoutStoredProperties)
{
    C_Button placed;
    // A button never loaded shows its default caption. A button loaded with only ButtonIndex gets
    // a different caption, and it saves both keys, ButtonIndex first.
    EXPECT_EQ(placed.Caption(), QStringLiteral("文字"));
    EXPECT_EQ(placed.cursor().shape(), Qt::ArrowCursor);

    C_Button loaded;
    loaded.readProperties(MemoryPropertyBag{{"ButtonIndex", 1}});
    EXPECT_EQ(loaded.Caption(), QStringLiteral("按钮"));
    EXPECT_EQ(loaded.ButtonIndex(), 1);

    MemoryPropertyBag saved;
    loaded.writeProperties(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"ButtonIndex", "Caption"}));
    EXPECT_EQ(saved.value("Caption").toString(), QStringLiteral("按钮"));
}

// A button loaded with the small set paints it from the first paint on,
// before any pointer move has drawn a state: the picture, the 8 point caption.
TEST(Button, FirstPaintShowsTheStoredSet)
{
    C_Button loaded;
    loaded.readProperties(MemoryPropertyBag{{"ButtonIndex", 1}, {"Caption", "Read"}});
    loaded.resize(120, 60); // as the host lays it out
    loaded.show();
    // This is an ASSERT because the pixel loop below relies on the set 1 size of 43 by 23, despite
    // the host's resize.
    ASSERT_EQ(loaded.size(), QSize(43, 23));

    const QImage firstPaint = loaded.grab().toImage();
    EXPECT_EQ(loaded.shownPicture(), artwork::buttonFace(1, C_Button::Normal));
    EXPECT_EQ(loaded.captionLabel().font.pointSizeF(), 8.0);
    // The rows above the caption are the picture's own.
    const QImage face = artwork::buttonFace(1, C_Button::Normal).convertToFormat(firstPaint.format());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < face.width(); ++x)
            ASSERT_EQ(firstPaint.pixel(x, y), face.pixel(x, y)) << x << "," << y;
    }

    // Drawing a state by hand shows the same.
    loaded.setState(C_Button::Hover);
    // Going to Hover and back makes setState redraw, since setting the current state alone does
    // nothing.
    loaded.setState(C_Button::Normal);
    EXPECT_EQ(loaded.grab().toImage(), firstPaint);
}
