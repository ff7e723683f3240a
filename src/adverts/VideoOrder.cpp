/*
 * Requests spend draws from a shuffled list, which is refilled from the shares when it runs out.
 * The drawn network goes first and the others follow as fallbacks. If no share is large enough for
 * a draw, the networks with share 0 are tried in random order.
 */
#include "adverts/VideoOrder.h"

#include <algorithm>

namespace adverts {
namespace {

constexpr Network NETWORKS[] = {Network::Vungle, Network::Maio, Network::Nend, Network::Admob};
constexpr int SHARE_PER_DRAW = 5;

} // namespace

// Draws already in the list stay, so a new share changes them from the next round on.
void VideoOrder::setShare(Network network, int share) {
    shares_[static_cast<std::size_t>(network)] = share;
}

std::vector<Network> VideoOrder::randGet() {
    if (isPlayPriority_.empty())
        randSet();
    if (isPlayPriority_.empty())
        return normalRandGet();
    const Network drawn = isPlayPriority_.back();
    isPlayPriority_.pop_back();

    std::vector<Network> order(std::begin(NETWORKS), std::end(NETWORKS));
    std::erase(order, drawn);
    const auto shareOf = [this](Network network) { return share(network); };
    const auto top = std::ranges::max_element(order, {}, shareOf);
    // With 30, 20 and -1 left, 30 beats 0 and goes second. With 20, 20 and 20 nothing stands out,
    // so they are shuffled.
    const bool hasTop = share(*top) > std::max(0, share(std::ranges::min(order, {}, shareOf)));
    if (hasTop)
        std::rotate(order.begin(), top, top + 1);
    // This must follow the rotation, since erasing may invalidate `top`.
    std::erase_if(order, [this](Network network) { return share(network) < 0; });
    if (!hasTop)
        shuffle(order);
    order.insert(order.begin(), drawn);
    return order;
}

void VideoOrder::randSet() {
    for (const Network network : NETWORKS)
        for (int draw = 0; draw < share(network) / SHARE_PER_DRAW; ++draw)
            isPlayPriority_.push_back(network);
    shuffle(isPlayPriority_);
}

std::vector<Network> VideoOrder::normalRandGet() {
    std::vector<Network> order;
    for (const Network network : NETWORKS)
        if (share(network) == 0)
            order.push_back(network);
    shuffle(order);
    return order;
}

/// Swaps each entry with one from anywhere in the list. That favours some orders a little, but a round still
/// holds every network exactly as often as its share says.
void VideoOrder::shuffle(std::vector<Network>& networks) {
    const int last = static_cast<int>(networks.size()) - 1;
    for (Network& network : networks)
        std::swap(network, networks[random_.between(0, last)]);
}

} // namespace adverts
