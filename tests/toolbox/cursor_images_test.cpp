// Tests that the cursor and icon pictures are compiled in, with their sizes and transparency.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

// Resources of a static library must be registered by name, outside any namespace.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

struct ImageCase {
    const char* path;
    int size;
    QPoint opaque;  // a pixel of the drawing itself
};

TEST(CursorImages, LoadWithSizeAndTransparentBackground) {
    RegisterResources();
    const ImageCase cases[] = {
        {":/cursors/hand.png", 32, {6, 0}},    // the fingertip, the hot spot
        {":/cursors/blob.png", 32, {15, 15}},  // the centre, the hot spot
        {":/cursors/move.png", 32, {15, 15}},  // the centre, the hot spot
        {":/icons/mainicon-32.png", 32, {16, 10}}, {":/icons/mainicon-64.png", 64, {32, 30}},
    };
    for (const auto& c : cases) {
        const QImage image(QString::fromLatin1(c.path));
        ASSERT_FALSE(image.isNull()) << c.path;
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.path;
        EXPECT_TRUE(image.hasAlphaChannel()) << c.path;
        EXPECT_EQ(qAlpha(image.pixel(0, c.size - 1)), 0) << c.path;
        EXPECT_EQ(qAlpha(image.pixel(c.size - 1, c.size - 1)), 0) << c.path;
        EXPECT_EQ(qAlpha(image.pixel(c.opaque)), 255) << c.path;
    }
}

}  // namespace
