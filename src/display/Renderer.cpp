/*
 * Flattens a display tree into a list of draw steps and paints the rectangles where that list
 * differs from the last one. `Flattener` carries matrix, colour and clip down the tree and asks
 * the cache for a raster of each image. The cache's `finishFrame` has to run between that walk and
 * the painting, because it completes the rasters that the steps point to. Overlays are added last
 * and so lie on top. `still` takes the same path with exact rasters but paints into a bitmap of
 * its own.
 */
#include "display/Renderer.h"

#include "display/Clip.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <cmath>
#include <numbers>

namespace display {

namespace {

/// Scales and angles are rounded to these steps, so that the noise of arithmetic does not make new rasters.
constexpr double SCALE_STEP = 1.0 / 4096;
constexpr double ROTATION_STEP = 1.0 / 64;
// Images below this many pixels for one unit are skipped; 100 units would cover half a pixel.
constexpr double SMALLEST_SCALE = 0.005;
/// The picture cache holds as many pixels as this many screens.
constexpr std::size_t CACHED_SCREENS = 9;
/// A turned raster has empty corners, which for a picture of more pixels than this cost too much.
constexpr double LARGEST_TURNED = 600e3;

/// True if the two differ by no more than a move.
bool isAlike(const Matrix& matrix, const Projection& projection) {
    const Matrix other = projection.matrix();
    // This must exceed what the rounding brings. At scale 1 it is about 0.0005, while half a step
    // of scale is 0.00012 and half a step of angle is 0.00014 radians.
    const double tolerance = SCALE_STEP * (1 + projection.scale);
    return std::max({std::abs(matrix.a - other.a), std::abs(matrix.b - other.b), std::abs(matrix.c - other.c),
                     std::abs(matrix.d - other.d)}) < tolerance;
}

/// The projection that draws the image pixel for pixel if there is one, else the upright one of its scale.
Projection projectionFor(const Image& image, const Matrix& matrix, double scale) {
    // The angle is read from the y axis, which mirroring leaves alone; a negative determinant then
    // tells that x is mirrored.
    const double degrees = std::atan2(-matrix.c, matrix.d) * 180 / std::numbers::pi;
    const Projection turned{scale, std::round(degrees / ROTATION_STEP) * ROTATION_STEP,
                            matrix.a * matrix.d < matrix.b * matrix.c};
    const bool affordable = turned.rotation == 0 || matrix.map(image.bounds()).area() <= LARGEST_TURNED;
    return image.canTurn() && affordable && isAlike(matrix, turned) ? turned : Projection{scale};
}

std::uint32_t toByte(double share) {
    return static_cast<std::uint32_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5);
}

PixelRect areaOf(std::span<const DrawOp> ops) {
    PixelRect area;
    for (const DrawOp& op : ops)
        area = area.united(op.area);
    return area;
}

/// The pixels of a mask that is just an upright rectangle, which needs no layer.
std::optional<PixelRect> rectangleOf(const Node& mask, const Matrix& matrix) {
    // A clip around a single child is looked through, with the child's matrix taken along, until a
    // box is found.
    if (const Clip* clip = mask.asClip(); clip && clip->childCount() == 1)
        return rectangleOf(*clip->children().front(), matrix * clip->children().front()->matrix());
    if (const auto* box = dynamic_cast<const Box*>(&mask); box && matrix.isUpright())
        return nearestPixels(matrix.map(box->area()));
    return std::nullopt;
}

/// Walks a tree and writes the steps that draw it.
class Flattener {
public:
    /// What a node inherits from its ancestors.
    struct State {
        Matrix matrix;
        ColorTransform color;
        PixelRect clip;
        // Inside a mask, the alpha of nodes and the opacity of boxes count as full.
        bool asMask = false;
    };

    Flattener(DrawList& ops, RasterCache& cache, bool exact) : ops_(ops), cache_(cache), exact_(exact) {}

    /// `state` already includes the node's own matrix.
    void addContent(const Node& node, const State& state) {
        // Visibility, alpha and masks are handled in `addChild`, not here. So the view's top node
        // is drawn even if hidden, and a mask, which `addChild` skips, can still be written.
        if (const Clip* clip = node.asClip()) {
            for (const NodePtr& child : clip->children())
                addChild(*child, state);
        } else if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
            addImage(picture->image(), state);
        } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
            if (field->image())
                addImage(field->image(), state);
        } else if (const auto* box = dynamic_cast<const Box*>(&node)) {
            addBox(*box, state);
        }
    }

private:
    void addChild(const Node& node, State state) {
        const std::uint32_t alpha = state.asMask ? 255 : toByte(node.alpha());
        if (!node.visible() || !node.inFrame() || node.isMask() || alpha == 0)
            return;
        state.matrix = state.matrix * node.matrix();
        state.color = state.color * node.colorTransform();

        DrawList maskOps;
        if (node.mask()) {
            const Matrix matrix = state.matrix * node.maskMatrix();
            const auto rectangle = rectangleOf(*node.mask(), matrix);
            // The mask gets a list of its own, because its steps must follow the content, which is
            // not written yet.
            if (!rectangle)
                Flattener(maskOps, cache_, exact_).addContent(*node.mask(), {matrix, {}, state.clip, true});
            // A mask that draws nothing has an empty area, and so hides the node.
            state.clip = state.clip.intersection(rectangle.value_or(areaOf(maskOps)));
            if (state.clip.empty())
                return;
        }

        const std::size_t first = ops_.size();
        addContent(node, state);
        const std::size_t count = ops_.size() - first;
        if (count == 0 || (alpha == 255 && maskOps.empty()))
            return;
        // A single step, perhaps a layer with all its contents, has no siblings to show through
        // it, so it can take the alpha itself. 128 on top of 128 gives (16384 + 127) / 255 = 64.
        if (DrawOp& only = ops_[first]; maskOps.empty() && count == 1 + only.contentOps + only.maskOps) {
            only.paint.alpha = (only.paint.alpha * alpha + 127) / 255;
            return;
        }
        // Several steps have to be blended as one, or overlapping parts would show through each
        // other. The layer goes in front only now, since its counts are known only once the
        // content is written; the order is layer, content, mask.
        const DrawOp layer{.kind = DrawOp::Kind::Layer,
                           .area = areaOf(std::span(ops_).subspan(first)),
                           .paint = {.alpha = alpha},
                           .contentOps = count,
                           .maskOps = maskOps.size()};
        ops_.insert(ops_.begin() + static_cast<std::ptrdiff_t>(first), layer);
        ops_.insert(ops_.end(), maskOps.begin(), maskOps.end());
    }

    void addBox(const Box& box, const State& state) {
        DrawOp op{.color = box.color(), .paint = {state.color, state.asMask ? 255 : toByte(box.opacity())}};
        const Rect mapped = state.matrix.map(box.area());
        op.area = nearestPixels(mapped);
        // A pixel rectangle cannot describe a turned box, so the step also carries the matrix and
        // the box, and its area encloses all that the box may touch.
        if (!state.matrix.isUpright()) {
            op.kind = DrawOp::Kind::TurnedFill;
            op.area = enclosingPixels(mapped);
            op.placement = state.matrix;
            op.rect = box.area();
        }
        op.area = op.area.intersection(state.clip);
        if (!op.area.empty() && op.paint.alpha > 0)
            ops_.push_back(std::move(op));
    }

    void addImage(const std::shared_ptr<const Image>& image, const State& state) {
        Matrix matrix = state.matrix;
        const auto inverse = matrix.inverse();
        const double scale = std::round(matrix.largestScale() / SCALE_STEP) * SCALE_STEP;
        if (!inverse || scale < SMALLEST_SCALE ||
            matrix.map(image->bounds()).intersection(toRect(state.clip)).empty())
            return;
        // The clip is taken back into image units, so that the cache need only provide what can be
        // seen. At scale 2 and offset 100, pixels 0 to 800 become units -50 to 350.
        const Rect needed = inverse->map(toRect(state.clip)).intersection(image->bounds());
        if (needed.empty())
            return;

        const RasterCache::Entry entry =
            cache_.find(image, projectionFor(*image, matrix, scale), needed, exact_);
        if (isAlike(matrix, entry.projection)) {
            // Pixel for pixel. Pictures that share an origin round alike, so a figure's parts stay together.
            matrix = Matrix::translation(std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5));
        } else {
            matrix = matrix * *entry.projection.matrix().inverse();
        }
        const PixelRect area = enclosingPixels(matrix.map(toRect(entry.window))).intersection(state.clip);
        if (!area.empty())
            ops_.push_back({.kind = DrawOp::Kind::Raster,
                            .area = area,
                            .raster = entry.raster,
                            .placement = matrix * Matrix::translation(entry.window.x, entry.window.y),
                            .paint = {state.color}});
    }

    DrawList& ops_;
    RasterCache& cache_;
    bool exact_;
};

} // namespace

DrawList Renderer::flatten(const View& view, bool exact) {
    DrawList ops;
    ops.reserve(drawn_.size() + 16);
    if (view.backdrop)
        ops.push_back({.area = {0, 0, view.size.width, view.size.height}, .color = *view.backdrop});
    Flattener(ops, cache_, exact).addContent(view.node, {view.matrix, {}, view.shown});
    // Up to here the new rasters may have no pixels yet.
    cache_.finishFrame();
    addOverlays(view, ops);
    return ops;
}

void Renderer::addOverlays(const View& view, DrawList& ops) {
    std::vector<OverlayRaster> rasters;
    for (platform::Overlay* overlay : view.overlays) {
        const PixelRect place = nearestPixels(view.matrix.map(overlay->area()));
        const PixelRect area = place.intersection(view.shown);
        const auto picture = area.empty() ? nullptr : overlay->picture(view.matrix.a);
        if (!picture || picture->pixels.empty())
            continue;
        // Bitmaps are known by address. The list holds on to them, so an address cannot pass to
        // another bitmap while it is listed.
        if (const auto known = std::ranges::find(overlayRasters_, picture, &OverlayRaster::first);
            known != overlayRasters_.end()) {
            rasters.push_back(*known);
        } else {
            auto raster = std::make_shared<Raster>(Raster{*picture});
            raster->classify();
            rasters.emplace_back(picture, raster);
        }
        ops.push_back({.kind = DrawOp::Kind::Raster,
                       .area = area,
                       .raster = rasters.back().second,
                       .placement = Matrix::translation(place.x, place.y)});
    }
    // Only overlays drawn this time are kept; one that was out of view is copied afresh when it
    // returns.
    overlayRasters_ = std::move(rasters);
}

std::vector<PixelRect> Renderer::update(const View& view) {
    if (frame_.width != view.size.width || frame_.height != view.size.height) {
        frame_ = platform::Bitmap(view.size.width, view.size.height);
        // The new frame is blank, so the old steps no longer describe it and everything must count
        // as changed.
        drawn_.clear();
        cache_.setBudget(CACHED_SCREENS * frame_.pixels.size() * sizeof(platform::Pixel));
    }
    DrawList ops = flatten(view, false);
    // Compared before `drawn_` is replaced, while painting below needs the new list in place.
    std::vector<PixelRect> damage = differences(drawn_, ops);
    drawn_ = std::move(ops);

    Canvas canvas(frame_, frame_.area());
    for (const PixelRect& area : damage)
        paint(drawn_, canvas, area);
    return damage;
}

platform::Bitmap Renderer::still(const View& view) {
    platform::Bitmap picture(view.size.width, view.size.height);
    Canvas canvas(picture, picture.area());
    // `drawn_` and `frame_` stay as they are, so the next `update` still compares with what its
    // frame really shows.
    paint(flatten(view, true), canvas, picture.area());
    return picture;
}

} // namespace display
