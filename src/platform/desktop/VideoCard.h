#pragma once

#include "platform/Platform.h"

#include <string>

namespace platform {

/// What plays in place of a video advert: a card over the whole display that says what it is and counts down.
/// The game is suspended meanwhile and runs no frames, so the card asks for each redraw itself.
class VideoCard final : public Overlay {
public:
    static constexpr int SECONDS = 4;

    VideoCard(Platform& platform, std::string network) : platform_(platform), network_(std::move(network)) {}
    ~VideoCard() override;

    /// Calls back when the card has gone again. Throws `VideoError` if it is showing already.
    void play(Callback ended);

    Rect area() const override;
    std::shared_ptr<const Bitmap> picture(double scale) override;
    void pointer(const PointerInput&) override {}

private:
    void tick();

    Platform& platform_;
    std::string network_;
    int secondsLeft_ = 0;
    Once<> ended_;
    Connection timer_;
    std::shared_ptr<const Bitmap> picture_;
    double pictureScale_ = 0;
};

} // namespace platform
