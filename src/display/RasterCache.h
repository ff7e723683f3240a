#pragma once

#include "display/Canvas.h"
#include "display/Image.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace display {

/// Keeps images as pixels at the scales they are shown at, within a fixed budget.
///
/// A picture at rest is rasterised at exactly its scale and angle, so it is sharp at any window size and is
/// drawn by copying. One that is growing, shrinking or turning borrows a raster of a similar scale until it has
/// stood still for a frame. Of a large picture only the part in view is rasterised, until it starts to move.
/// Pictures that are made afresh each time they appear, as texts are, keep their rasters by likeness.
class RasterCache {
public:
    struct Entry {
        std::shared_ptr<Raster> raster; ///< Its pixels are there after `finishFrame`.
        Projection projection;
        PixelRect window; ///< Its place in the image, in pixels of that projection.
        Rect region;      ///< The part of the image that it can show, in the image's units.
        std::int64_t lastUsed = 0;
    };

    explicit RasterCache(platform::Graphics& graphics) : graphics_(graphics) {}

    void setBudget(std::size_t bytes) { budget_ = bytes; }

    /// A raster that shows the part `needed` of the image at about that scale, or just as wanted if `exact`.
    Entry find(const std::shared_ptr<const Image>& image, Projection wanted, const Rect& needed, bool exact);
    /// Drops the longest unused rasters over the budget, then rasterises all that this frame found missing.
    void finishFrame();

    std::size_t bytes() const { return bytes_; }

private:
    struct Record {
        std::weak_ptr<const Image> image;
        std::vector<Entry> entries;
        std::vector<std::pair<std::int64_t, Projection>> missed; ///< What lately had no raster, and when.
    };

    Record& recordOf(const std::shared_ptr<const Image>& image);
    Entry& add(Record& record, const Image& image, const Projection& projection, const Rect& region);
    void evict();

    platform::Graphics& graphics_;
    std::size_t budget_ = 24U << 20;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 1;
    std::unordered_map<const Image*, Record> records_;
    std::unordered_map<std::string, Record> alike_;
    std::vector<platform::SvgJob> jobs_;
    std::vector<std::shared_ptr<Raster>> unfinished_;
};

} // namespace display
