/*
 * Backs picture nodes with an image, and wraps ready pixels as such an image. `Picture` passes its
 * bounds and touch tests on to the image it shares.
 */
#include "display/Shape.h"

#include "display/Canvas.h"
#include "display/Image.h"

namespace display {

namespace {

class BitmapImage final : public Image {
public:
    explicit BitmapImage(platform::Bitmap bitmap) : raster_{std::move(bitmap)} {
        raster_.classify();
        bounds_ = toRect(raster_.bitmap.area());
    }

    // Draws straight into `result` and queues no job, so the pixels are there on return.
    void rasterise(const Projection& projection, const PixelRect& window, platform::Bitmap& result,
                   std::vector<platform::SvgJob>&) const override {
        result = platform::Bitmap(window.width, window.height);
        Canvas(result, window).drawRaster(raster_, projection.matrix(), window, {});
    }

private:
    Raster raster_;
};

} // namespace

std::shared_ptr<Picture> Picture::fromBitmap(platform::Bitmap bitmap) {
    return std::make_shared<Picture>(std::make_shared<BitmapImage>(std::move(bitmap)));
}

Rect Picture::boundsUnder(const Matrix& map) const {
    return map.map(image_->bounds());
}

bool Picture::covers(Point local) const {
    return image_->covers(local);
}

} // namespace display
