#pragma once

#include "display/Clip.h"
#include "script/Status.h"

#include <string>

namespace script {
class Pro;
}

namespace story {

// What the bands, the result views and the replay pop-up have in common.

/// Letters the name plate of a band or a result view, in the colour of its kind of result.
void letterStageName(display::Clip& holder, script::ResultStatus kind, const std::string& number,
                     const std::string& title);

/// Puts an ending's running number and title into a clip with the fields `numberText` and `titleText`.
void letterEnding(display::Clip& info, const script::Pro& pro, int stageNo, int endNo);

/// Turns the backing of an advert area to its look with an advert, or without one.
inline void showAdBacking(display::Clip& adBack, bool withAdvert) {
    adBack.gotoAndStop(withAdvert ? 1 : 2);
}

} // namespace story
