#pragma once

#include "display/Transform.h"
#include "display/Xml.h"

namespace display {

/// The rectangle around every shape and stroke below the element, so that nobody has to keep a view box in
/// step with a drawing. Throws `Error` for path data, a transform or a colour that the SVG reader would
/// silently get wrong.
Rect svgBounds(const XmlElement& element);

} // namespace display
