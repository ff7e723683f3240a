#pragma once

#include "platform/Random.h"

#include <array>
#include <vector>

namespace adverts {

/// The video networks, in the order that settles ties.
enum class Network { Vungle, Maio, Nend, Admob };
inline constexpr std::size_t VIDEO_LENGTH = 4;

/// Decides in which order one kind of request tries the networks. Each network comes first as often as its
/// share says, by being drawn from a list that holds it once for every five per cent.
class VideoOrder {
public:
    explicit VideoOrder(platform::Random& random) : random_(random) {}

    /// In per cent. A network whose share is below 0, as it is at first, is never tried.
    void setShare(Network network, int share);
    int share(Network network) const { return shares_[static_cast<std::size_t>(network)]; }

    /// The order for the next request. It spends a draw.
    std::vector<Network> randGet();

private:
    void randSet();
    std::vector<Network> normalRandGet();
    void shuffle(std::vector<Network>& networks);

    platform::Random& random_;
    std::array<int, VIDEO_LENGTH> shares_{-1, -1, -1, -1};
    std::vector<Network> isPlayPriority_; ///< The draws left in this round.
};

} // namespace adverts
