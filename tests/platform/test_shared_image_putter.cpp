// MIT-SHM puts against a real X server: on a connection of our own (the Xvfb display the tests
// run under), and on a server of our own started without the extension.
#include "platform/shared_image_putter.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return image;
}

void RoundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

/// A pixmap of the screen's depth to put on, and a graphics context for it.
struct Target {
    explicit Target(xcb_connection_t* connection) : c(connection)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        depth = screen->root_depth;
        pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, depth, pixmap, screen->root, 160, 120);
        gc = xcb_generate_id(c);
        const uint32_t noExposures = 0;
        xcb_create_gc(c, gc, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    ~Target()
    {
        xcb_free_gc(c, gc);
        xcb_free_pixmap(c, pixmap);
        xcb_flush(c);
    }

    /// The pixels the server holds in a rectangle of the pixmap, as Format_RGB32.
    QImage Read(const QRect& r) const
    {
        auto* reply
            = xcb_get_image_reply(c,
                                  xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, static_cast<int16_t>(r.x()),
                                                static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                                                static_cast<uint16_t>(r.height()), ~0u),
                                  nullptr);
        if (!reply)
            return {};
        const auto* data = xcb_get_image_data(reply);
        QImage image = QImage(data, r.width(), r.height(), r.width() * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return image;
    }

    xcb_connection_t* c;
    uint8_t depth = 0;
    uint32_t pixmap = 0;
    uint32_t gc = 0;
};

Connection Connect(const char* display)
{
    Connection c(xcb_connect(display, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        c.reset();
    return c;
}

/// A connection of our own to the display the tests run under, a pixmap on it and a putter.
class SharedImagePutterOnDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display";
        c = Connect(nullptr);
        ASSERT_TRUE(c);
        target = std::make_unique<Target>(c.get());
        ASSERT_EQ(target->depth, 24);
        putter = std::make_unique<platform::SharedImagePutter>(c.get());
        ASSERT_TRUE(putter->Usable());
    }
    void TearDown() override
    {
        putter.reset();
        target.reset();
    }

    bool Put(std::span<const platform::ImagePart> parts)
    {
        return putter->Put(target->pixmap, target->gc, target->depth, image, parts);
    }

    Connection c{nullptr, &xcb_disconnect};
    std::unique_ptr<Target> target;
    std::unique_ptr<platform::SharedImagePutter> putter;
    const QImage image = Pattern(64, 48);
};

} // namespace

TEST_F(SharedImagePutterOnDisplay, PutsEachPartWhereAsked)
{
    const platform::ImagePart parts[] = {{QRect(0, 0, 10, 8), {5, 5}}, {QRect(30, 20, 34, 28), {100, 70}}};
    ASSERT_TRUE(Put(parts));
    for (const auto& part : parts) {
        const QImage shown = target->Read(QRect(part.target, part.source.size()));
        const QImage expected = image.copy(part.source);
        ASSERT_EQ(shown.size(), expected.size());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
    // Parts outside the image are refused, not read past its end.
    const platform::ImagePart outside[] = {{QRect(60, 40, 10, 10), {0, 0}}};
    EXPECT_FALSE(Put(outside));
    EXPECT_TRUE(putter->Usable());
}

TEST_F(SharedImagePutterOnDisplay, ReusesASegmentOnlyOnceTheServerHasAnswered)
{
    // Put after put with nothing read from the server in between: once every segment waits for
    // it, a put is refused (and nothing sent), so no segment is written while it may be read.
    int accepted = 0;
    for (int i = 0; i < 12; ++i) {
        const platform::ImagePart part[] = {{QRect(i, 0, 40, 40), {i * 4, 10}}};
        if (!Put(part))
            break;
        ++accepted;
    }
    EXPECT_GE(accepted, 3);
    EXPECT_LT(accepted, 12);
    EXPECT_TRUE(putter->Usable());

    // The refused put left the pixmap as the last accepted one made it.
    const int last = accepted - 1;
    const QImage shown = target->Read(QRect(last * 4, 10, 40, 40));
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, image.pixel(last, 0) & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(39, 39) & 0xFFFFFF, image.pixel(last + 39, 39) & 0xFFFFFF);

    // Read() was an answer from after every put: all segments are free again.
    for (int i = 0; i < 3; ++i) {
        const platform::ImagePart part[] = {{QRect(0, 0, 20, 20), {i * 20, 80}}};
        EXPECT_TRUE(Put(part)) << i;
    }
    RoundTrip(c.get());
}

TEST(SharedImagePutter, AServerWithoutTheExtensionIsNotUsed)
{
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-extension", "MIT-SHM", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
    if (!xvfb.waitForStarted(10000))
        GTEST_SKIP() << "no Xvfb";
    std::string display;
    while (display.find('\n') == std::string::npos && xvfb.waitForReadyRead(20000))
        display += xvfb.readAllStandardOutput().toStdString();
    ASSERT_NE(display.find('\n'), std::string::npos) << "Xvfb named no display";
    display = ":" + display.substr(0, display.find('\n'));
    {
        Connection c = Connect(display.c_str());
        ASSERT_TRUE(c);
        Target target(c.get());
        platform::SharedImagePutter putter(c.get());
        EXPECT_FALSE(putter.Usable());
        const platform::ImagePart part[] = {{QRect(0, 0, 8, 8), {0, 0}}};
        EXPECT_FALSE(putter.Put(target.pixmap, target.gc, target.depth, Pattern(8, 8), part));
        EXPECT_FALSE(xcb_connection_has_error(c.get()));
    }
    xvfb.terminate();
    xvfb.waitForFinished(10000);
}
