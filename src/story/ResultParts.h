#pragma once

#include "display/Clip.h"
#include "script/Status.h"

#include <string>

namespace story {

// What the bands, the result views and the replay pop-up have in common.

/// Letters the name plate of a band or a result view, in the colour of its kind of result.
void letterStageName(display::Clip& holder, script::ResultStatus kind, const std::string& number,
                     const std::string& title);

/// Turns the backing of an advert area to its look with an advert, or without one.
inline void showAdBacking(display::Clip& adBack, bool withAdvert) {
    adBack.gotoAndStop(withAdvert ? 1 : 2);
}

} // namespace story
