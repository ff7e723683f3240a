#pragma once

#include "tool/Studio.h"

namespace tool {

/// Pictures in rows, each over its caption.
class ContactSheet {
public:
    void add(platform::Bitmap picture, std::string caption);
    bool empty() const { return cells_.empty(); }

    /// With no number of columns given, the sheet comes out about as wide as a screen.
    platform::Bitmap draw(Studio& studio, int columns, display::Color background) const;

private:
    std::vector<std::pair<platform::Bitmap, std::string>> cells_;
    platform::Size largest_{1, 1};
};

} // namespace tool
