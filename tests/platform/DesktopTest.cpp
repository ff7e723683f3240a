/*
 * Checks the size chosen for a new window and the test that an address must pass before it is
 * opened.
 */
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/SdlScreen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Desktop, ANewWindowKeepsItsShapeAndFitsTheDesktop) {
    for (const Size desktop : {Size{1366, 768}, Size{3840, 2160}, Size{600, 1920}}) {
        const Size window = fitWindow({640, 1120}, desktop);
        EXPECT_LT(window.width, desktop.width);
        EXPECT_LT(window.height, desktop.height);
        // One side must fill over 80 percent: the height on 1366 by 768, the width on 600 by 1920.
        EXPECT_TRUE(window.width > desktop.width * 0.8 || window.height > desktop.height * 0.8);
        // 1120 / 640 is 1.75, with one pixel allowed for rounding.
        EXPECT_NEAR(window.width, window.height / 1.75, 1);
    }
}

TEST(Desktop, OnlyWebAndAppAddressesAreOpened) {
    for (const char* url : {"https://example.com/?a=$(b);c", "line://nv/chat", "twitter://post?message=恋 の"})
        EXPECT_TRUE(isSafeToOpen(url)) << url;
    for (const char* url :
         {"", ":", "--manual", "-x:y", "/bin/sh", "./a:b", "FILE:///etc/passwd", "http://a\nb"})
        EXPECT_FALSE(isSafeToOpen(url)) << url;
}

} // namespace
