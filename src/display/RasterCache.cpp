#include "display/RasterCache.h"

#include <cmath>

namespace display {

namespace {

/// A raster may stand in for a moving picture's when its scale is within these shares of the one wanted.
constexpr double LEAST_STAND_IN = 0.7;
constexpr double MOST_STAND_IN = 2.1;
/// A picture that is changing size gets this much more than it needs, to last it some frames.
constexpr double HEADROOM = 1.4;

/// Up to this many pixels a picture is always rasterised whole; a moving one, up to the second number.
constexpr double SMALL_PICTURE = 300e3;
constexpr double LARGEST_MOVING_PICTURE = 1.7e6;
constexpr double VIEW_MARGIN = 32; ///< Pixels around the part in view: enough for a shake.

bool isSimilar(double scale, double wanted) {
    return scale >= wanted * LEAST_STAND_IN && scale <= wanted * MOST_STAND_IN;
}

Rect regionFor(const Rect& whole, const Rect& needed, double scale, bool moving) {
    const double pixels = whole.area() * scale * scale;
    if (pixels <= (moving ? LARGEST_MOVING_PICTURE : SMALL_PICTURE))
        return whole;
    return needed.grown(VIEW_MARGIN * (moving ? 6 : 1) / scale).intersection(whole);
}

std::size_t bytesOf(const RasterCache::Entry& entry) {
    return static_cast<std::size_t>(entry.window.area()) * sizeof(platform::Pixel);
}

} // namespace

RasterCache::Record& RasterCache::recordOf(const std::shared_ptr<const Image>& image) {
    if (!image->likeness().empty()) {
        Record& record = alike_[image->likeness()];
        record.image = image;
        return record;
    }
    Record& record = records_[image.get()];
    if (record.image.expired()) {
        // A new image, perhaps at the address of one that is gone.
        for (const Entry& stale : record.entries)
            bytes_ -= bytesOf(stale);
        record = {image};
    }
    return record;
}

RasterCache::Entry RasterCache::find(const std::shared_ptr<const Image>& image, Projection wanted,
                                     const Rect& needed, bool exact) {
    Record& record = recordOf(image);

    const auto distance = [&](const Entry& entry) { return std::abs(entry.projection.scale - wanted.scale); };
    Entry* standIn = nullptr;
    bool moving = false;
    for (Entry& entry : record.entries) {
        if (!isSimilar(entry.projection.scale, wanted.scale))
            continue;
        if (!entry.region.grown(1e-6).contains(needed)) {
            moving |= entry.lastUsed == frame_ - 1;
        } else if (entry.projection == wanted) {
            entry.lastUsed = frame_;
            return entry;
        } else if (!standIn || distance(entry) < distance(*standIn)) {
            standIn = &entry;
        }
    }

    std::erase_if(record.missed, [this](const auto& miss) { return miss.first < frame_ - 1; });
    const bool settled = exact || std::ranges::count(record.missed, std::pair(frame_ - 1, wanted)) > 0;
    const bool changing = !settled && !record.missed.empty() && record.missed.front().first < frame_;
    record.missed.emplace_back(frame_, wanted);
    if (standIn && !settled) {
        standIn->lastUsed = frame_;
        return *standIn;
    }
    if (changing && needed.area() * wanted.scale * wanted.scale < SMALL_PICTURE)
        wanted = {wanted.scale * HEADROOM};
    return add(record, *image, wanted, regionFor(image->bounds(), needed, wanted.scale, moving));
}

RasterCache::Entry& RasterCache::add(Record& record, const Image& image, const Projection& projection,
                                     const Rect& region) {
    const PixelRect window = enclosingPixels(projection.matrix().map(region)).grown(2);
    Entry& entry =
        record.entries.emplace_back(Entry{std::make_shared<Raster>(), projection, window, region, frame_});
    image.rasterise(projection, window, entry.raster->bitmap, jobs_);
    unfinished_.push_back(entry.raster);
    bytes_ += bytesOf(entry);
    return entry;
}

void RasterCache::finishFrame() {
    if (!unfinished_.empty()) {
        if (bytes_ > budget_)
            evict();
        graphics_.rasterise(jobs_);
        for (const auto& raster : unfinished_)
            raster->classify();
        jobs_.clear();
        unfinished_.clear();
    }
    ++frame_;
}

void RasterCache::evict() {
    // Rasters of pictures on show, or that may be shown again, are kept newest first. A raster kept by likeness
    // after its image is gone comes after all of those, and one kept by address is of no more use.
    using Rank = std::pair<bool, std::int64_t>;
    const auto rankOf = [](const Record& record, const Entry& entry) {
        return Rank{!record.image.expired(), entry.lastUsed};
    };
    std::vector<std::pair<Rank, std::size_t>> ranks;
    for (const auto& [address, record] : records_)
        if (!record.image.expired())
            for (const Entry& entry : record.entries)
                ranks.emplace_back(rankOf(record, entry), bytesOf(entry));
    for (const auto& [likeness, record] : alike_)
        for (const Entry& entry : record.entries)
            ranks.emplace_back(rankOf(record, entry), bytesOf(entry));
    std::ranges::sort(ranks, std::greater());

    // Some room is made to spare. Whatever this frame shows stays, even over the budget.
    Rank lowestKept{false, 0};
    std::size_t kept = 0;
    for (const auto& [rank, size] : ranks) {
        if ((kept += size) > budget_ - budget_ / 8) {
            lowestKept = std::min(Rank{rank.first, rank.second + 1}, Rank{true, frame_});
            break;
        }
    }

    bytes_ = 0;
    const auto drop = [&](auto& records, bool byAddress) {
        for (auto place = records.begin(); place != records.end();) {
            Record& record = place->second;
            std::erase_if(record.entries, [&](const Entry& entry) {
                return (byAddress && record.image.expired()) || rankOf(record, entry) < lowestKept;
            });
            for (const Entry& entry : record.entries)
                bytes_ += bytesOf(entry);
            place = record.entries.empty() ? records.erase(place) : std::next(place);
        }
    };
    drop(records_, true);
    drop(alike_, false);
}

} // namespace display
