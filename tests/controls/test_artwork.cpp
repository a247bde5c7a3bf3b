/*
 * Checks the pictures the artwork module draws: the pixel size of each pad face, option dot,
 * button, switch and selector header; that none has an alpha channel and no two are equal; the
 * colour family of each pad face when lit and unlit; and that indices outside each range give null
 * images. everyPicture gathers every valid picture in one fixed order for the pairwise checks.
 * lookOf sorts a pad into a look by reading a single pixel.
 */
#include "controls/Artwork.h"
#include "controls/Colours.h"
#include "controls/Units.h"

#include <gtest/gtest.h>

namespace {

// Order: each pad face lit then unlit, both option dots, every state of every button set, switch
// pair 0 off and on, then the full and the compact header, each unpressed and pressed. Switch pair
// 1 is null, so only pair 0 is taken.
QList<QImage> everyPicture()
{
    QList<QImage> all;
    for (int face = 0; face < artwork::PadFaceCount; ++face)
        all << artwork::padFace(face, true) << artwork::padFace(face, false);
    all << artwork::optionDot(true) << artwork::optionDot(false);
    for (int set = 0; set < artwork::ButtonSetCount; ++set) {
        for (int state = 0; state < artwork::ButtonStateCount; ++state)
            all << artwork::buttonFace(set, state);
    }
    all << artwork::switchFace(0, false) << artwork::switchFace(0, true);
    for (bool compact : {false, true})
        all << artwork::selectorHeader(compact, false) << artwork::selectorHeader(compact, true);
    return all;
}

// Which of the three pad looks a face has, judged at its middle left, inside
// the rounded shape and clear of the text.
enum class Look { Yellow, White, Black };
Look lookOf(const QImage &face)
{
    // The tests run in order, so a bright pixel with low blue counts as yellow before the white
    // test sees it. A colour that fits none records a non-fatal failure and returns White, so the
    // caller's comparison still runs.
    const QColor c = face.pixelColor(4, face.height() / 2);
    if (c.red() > 200 && c.green() > 150 && c.blue() < 120)
        return Look::Yellow;
    if (c.red() > 180 && c.green() > 180 && c.blue() > 180)
        return Look::White;
    if (c.lightness() < 60)
        return Look::Black;
    ADD_FAILURE() << "unexpected pad colour " << c.name().toStdString();
    return Look::White;
}

} // namespace

TEST(Artwork, PicturesHaveTheirExactSizes)
{
    for (int face = 0; face < artwork::PadFaceCount; ++face) {
        // Faces 0 to 10 are 36 by 22, 11 to 13 are 44 by 22, and the rest are 42 by 24. For
        // example, face 12 expects 44 by 22.
        const QSize expected = face <= 10 ? QSize(36, 22) : face <= 13 ? QSize(44, 22) : QSize(42, 24);
        EXPECT_EQ(artwork::padFace(face, true).size(), expected) << face;
        EXPECT_EQ(artwork::padFace(face, false).size(), expected) << face;
    }
    EXPECT_EQ(artwork::optionDot(true).size(), QSize(16, 17));
    EXPECT_EQ(artwork::optionDot(false).size(), QSize(16, 17));
    for (int state = 0; state < artwork::ButtonStateCount; ++state) {
        EXPECT_EQ(artwork::buttonFace(0, state).size(), QSize(63, 26));
        EXPECT_EQ(artwork::buttonFace(1, state).size(), QSize(43, 23));
    }
    EXPECT_EQ(artwork::switchFace(0, false).size(), QSize(56, 23));
    EXPECT_EQ(artwork::switchFace(0, true).size(), QSize(56, 23));
    EXPECT_EQ(artwork::selectorHeader(false, false).size(), QSize(70, 19));
    EXPECT_EQ(artwork::selectorHeader(false, true).size(), QSize(70, 19));
    EXPECT_EQ(artwork::selectorHeader(true, false).size(), QSize(70, 16));
    EXPECT_EQ(artwork::selectorHeader(true, true).size(), QSize(70, 16));
}

TEST(Artwork, EveryPictureIsOpaqueAndDistinct)
{
    const QList<QImage> all = everyPicture();
    for (const QImage &picture : all)
        EXPECT_FALSE(picture.hasAlphaChannel());
    // With n pictures this makes n(n-1)/2 comparisons. QImage equality compares the pixels, so two
    // faces drawn alike fail and report their positions in everyPicture's order.
    for (int i = 0; i < all.size(); ++i) {
        for (int j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << "pictures " << i << " and " << j << " are the same";
    }
}

TEST(Artwork, PadLooksFollowTheirFaces)
{
    for (int face = 0; face < artwork::PadFaceCount; ++face) {
        // Faces from 14 on, the 42 by 24 ones, are black when unlit instead of white. Every face
        // is yellow when lit.
        const bool switchPad = face >= 14;
        EXPECT_EQ(lookOf(artwork::padFace(face, true)), Look::Yellow) << face;
        EXPECT_EQ(lookOf(artwork::padFace(face, false)), switchPad ? Look::Black : Look::White) << face;
        // The corner shows the console's panel colour around the rounded pad.
        EXPECT_EQ(artwork::padFace(face, true).pixelColor(0, 0), units::winColour(colours::Panel)) << face;
    }
}

TEST(Artwork, PicturesThatDoNotExistAreNull)
{
    // These are the values just past each range: face -1 and PadFaceCount, button set 2, state 3,
    // and switch pair 1.
    EXPECT_TRUE(artwork::padFace(-1, true).isNull());
    EXPECT_TRUE(artwork::padFace(artwork::PadFaceCount, false).isNull());
    EXPECT_TRUE(artwork::buttonFace(2, 0).isNull());
    EXPECT_TRUE(artwork::buttonFace(0, 3).isNull());
    EXPECT_TRUE(artwork::switchFace(1, false).isNull());
}
