#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/KeyValueStore.h"
#include "platform/Loop.h"
#include "platform/Native.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/System.h"
#include "platform/Web.h"

namespace platform {

/// Everything that the game asks of a device. A port implements this and nothing else.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Loop& loop() = 0;
    virtual const Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Graphics& graphics() = 0;
    virtual Screen& screen() = 0;
    virtual Audio& audio() = 0;
    virtual Files& files() = 0;
    virtual KeyValueStore& keyValues() = 0;
    virtual System& system() = 0;
    virtual WebClient& web() = 0;
    /// The platform must outlive the view.
    virtual std::unique_ptr<WebView> createWebView() = 0;
    virtual Native& native() = 0;
};

} // namespace platform
