/*
 * A query string from the server is split into one configuration for each network and handed to
 * the rewards object, which starts the clients. The reader's answer steers the download: false has
 * it fetched again, true ends it. A blank answer does not reach the reader, so it ends the
 * download with no network started.
 */
#include "adverts/VideoRewardID.h"

#include "adverts/VideoRewardsPlus.h"
#include "platform/Platform.h"
#include "platform/Url.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

/// Names are such as "maio_zone_and" and "admob_per_ios_inter".
NetworkConfig configOf(const std::map<std::string, std::string>& values, const std::string& network,
                       const std::string& system) {
    const auto mode = [&](const std::string& suffix) {
        const auto field = [&](const std::string& name) {
            const auto found = values.find(network + '_' + name + '_' + system + suffix);
            // A missing value and the text "undefined" both become empty, which later code takes
            // as not configured.
            return found == values.end() || found->second == "undefined" ? std::string() : found->second;
        };
        return NetworkConfig::Mode{field("key"), field("zone"), field("per")};
    };
    return {mode(""), mode("_inter")};
}

bool startNetworks(VideoRewardsPlus& video_rewards, const platform::DeviceInfo& device,
                   const std::string& answer) {
    const auto values = platform::parseQuery(answer);
    if (!values)
        return false;
    // No network is started here, but true is returned so that the download is not repeated.
    if (device.isWindows() && !device.isIOS())
        return true;
    // Any other device that is not iOS reads the "and" names.
    const std::string system = device.isIOS() ? "ios" : "and";
    video_rewards.createVungle(configOf(*values, "vungle", system));
    video_rewards.createMaio(configOf(*values, "maio", system));
    video_rewards.createNend(configOf(*values, "nend", system));
    video_rewards.createAdmob(configOf(*values, "admob", system));
    return true;
}

} // namespace

VideoRewardID::VideoRewardID(VideoRewardsPlus& video_rewards, const Context& context)
    : download_(context,
                platform::withQuery(context.settings.apiUrl("/api_v1/get_reword_ver2.php"),
                                    {{"app_id", context.settings.appID}}),
                [&video_rewards, &system = context.platform.system()](const std::string& answer) {
                    return startNetworks(video_rewards, system.device(), answer);
                }) {
    download_.check_start();
}

} // namespace adverts
