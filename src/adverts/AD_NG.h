#pragma once

#include "adverts/RetryingDownload.h"
#include "platform/KeyValueStore.h"

#include <string>
#include <vector>

namespace adverts {

/// The NG list: fragments of addresses that an advert may open inside its own web view, where any other tap
/// goes to the browser. The list of the last launch serves until the server has sent a new one.
class AD_NG {
public:
    /// Sends the first request at once.
    explicit AD_NG(const Context& context);

    const std::vector<std::string>& get_ng_list() const { return ngArray_; }
    void check_start() { download_.check_start(); }
    /// Tells it that the app has resumed.
    void _fukki() { download_._fukki(); }

private:
    void store(const std::string& text);

    platform::KeyValueStore& store_;
    std::vector<std::string> ngArray_;
    RetryingDownload download_;
};

} // namespace adverts
