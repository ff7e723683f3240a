/*
 * Compares the drawing steps of two frames and paints such steps into a canvas. `differences`
 * finds the areas to paint anew, and `paint` draws one area, starting at the last step that hides
 * all before it. A layer's content and mask steps follow it in the same flat list, so `paintLayer`
 * calls `paint` again on them, and `paint` must advance by `lengthOf`.
 */
#include "display/DrawList.h"

namespace display {

namespace {

/// How far ahead in the old list a step's twin is looked for.
constexpr std::ptrdiff_t LOOK_AHEAD = 64;
/// A layer is drawn in strips of about this many pixels, which stay in the processor's cache.
constexpr int STRIP_PIXELS = 24'000;

// Searches from the start after each merge, because the grown area can reach rectangles already
// passed. With 0 to 10 and 20 to 30 in the list, adding 5 to 25 gives first 0 to 25, then 0 to 30.
void addDamage(std::vector<PixelRect>& damage, PixelRect area) {
    for (auto other = damage.begin(); other != damage.end();) {
        if (other->intersection(area).empty()) {
            ++other;
            continue;
        }
        area = area.united(*other);
        damage.erase(other);
        other = damage.begin();
    }
    damage.push_back(area);
}

// A turned fill or a layer counts as not hiding, whatever it covers.
bool hides(const DrawOp& op, const PixelRect& area) {
    if (op.paint.alpha != 255 || !op.area.contains(area))
        return false;
    if (op.kind == DrawOp::Kind::Raster && isPixelAligned(op.placement))
        return op.raster->isSolid({area.x - static_cast<int>(op.placement.tx),
                                   area.y - static_cast<int>(op.placement.ty), area.width, area.height});
    return op.kind == DrawOp::Kind::Fill;
}

std::size_t lengthOf(const DrawOp& op) {
    return 1 + op.contentOps + op.maskOps;
}

void paintLayer(std::span<const DrawOp> ops, Canvas& canvas, const PixelRect& area) {
    const DrawOp& layer = ops.front();
    platform::Bitmap contentPixels(area.width, area.height);
    Canvas content(contentPixels, area);
    paint(ops.subspan(1, layer.contentOps), content, area);

    platform::Bitmap maskPixels(layer.maskOps > 0 ? area.width : 0, area.height);
    Canvas mask(maskPixels, area);
    paint(ops.subspan(1 + layer.contentOps, layer.maskOps), mask, area);
    canvas.drawLayer(content, layer.maskOps > 0 ? &mask : nullptr, layer.paint.alpha);
}

} // namespace

std::vector<PixelRect> differences(const DrawList& before, const DrawList& after) {
    // Steps that pair up in order paint alike; every step left over on either side is damage.
    std::vector<PixelRect> damage;
    auto old = before.begin();
    for (const DrawOp& op : after) {
        // Searching begins after the last twin, so pairs keep their order. From A B C to A C, C is
        // found one step on and B becomes damage.
        const auto limit = old + std::min(LOOK_AHEAD, before.end() - old);
        const auto twin = std::find(old, limit, op);
        if (twin == limit) {
            addDamage(damage, op.area);
            continue;
        }
        for (; old != twin; ++old)
            addDamage(damage, old->area);
        ++old;
    }
    for (; old != before.end(); ++old)
        addDamage(damage, old->area);
    return damage;
}

void paint(std::span<const DrawOp> ops, Canvas& canvas, const PixelRect& area) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < ops.size(); i += lengthOf(ops[i]))
        if (hides(ops[i], area))
            first = i;

    for (std::size_t i = first; i < ops.size(); i += lengthOf(ops[i])) {
        const DrawOp& op = ops[i];
        const PixelRect part = op.area.intersection(area);
        if (part.empty())
            continue;
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            canvas.fill(part, op.color, op.paint);
            break;
        case DrawOp::Kind::TurnedFill:
            canvas.fillTurned(op.rect, op.placement, part, op.color, op.paint);
            break;
        case DrawOp::Kind::Raster:
            canvas.drawRaster(*op.raster, op.placement, part, op.paint);
            break;
        case DrawOp::Kind::Layer:
            // A part 800 pixels wide gives 24000 / 800 + 1 = 31 rows a strip, and the intersection
            // trims the last. The width cannot be 0, as empty parts were skipped.
            for (int top = part.y, rows = STRIP_PIXELS / part.width + 1; top < part.bottom(); top += rows)
                paintLayer(ops.subspan(i), canvas, part.intersection({part.x, top, part.width, rows}));
            break;
        }
    }
}

} // namespace display
