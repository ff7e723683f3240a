#pragma once

#include "display/Transform.h"
#include "display/Xml.h"
#include "platform/Graphics.h"

namespace display {

/// The rectangle around every shape and stroke below the element, so that nobody has to keep a view box in
/// step with a drawing. Throws `Error` for path data, a transform or a colour that the SVG reader would
/// silently get wrong. Each element that paints is added to `extents`.
Rect svgBounds(const XmlElement& element, std::vector<platform::SvgExtent>& extents);

} // namespace display
