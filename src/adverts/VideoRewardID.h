#pragma once

#include "adverts/RetryingDownload.h"

namespace adverts {

class VideoRewardsPlus;

/// Downloads the video networks' keys, zones and shares for this kind of device, and starts the networks with
/// them. The game holds no key of its own.
class VideoRewardID {
public:
    /// Sends the first request at once.
    VideoRewardID(VideoRewardsPlus& video_rewards, const Context& context);

    /// Tells it that the app has resumed.
    void _fukki() { download_._fukki(); }

private:
    RetryingDownload download_;
};

} // namespace adverts
