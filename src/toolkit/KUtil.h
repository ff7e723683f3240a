#pragma once

#include "display/Clip.h"

#include <initializer_list>
#include <string>

/// Small routines for the display tree, and time formats.
namespace toolkit::KUtil {

/// Puts `picture` into `holder` in place of whatever it held.
void showOnly(display::Clip& holder, display::NodePtr picture);

/// Moves named children down by `distance`; a negative one lifts them.
void moveDown(const display::Clip& clip, std::initializer_list<std::string_view> children, double distance);

/// Stops the clip's own child clips, and nothing deeper.
void mcAnimAllStop(const display::Clip& clip);

/// Lets touches pass through each clip and all inside it.
void mcSelfMouseEnaChildFalse(std::initializer_list<display::Clip*> clips);
/// Does so for every child clip and text field of `clip` but the ones given.
void mcExceptAllMouseEnaChildFalse(const display::Clip& clip,
                                   std::initializer_list<const display::Clip*> except);

/// Milliseconds as "01分05.5秒" or "00分9.5秒": seconds above 9 get no leading zero.
std::string _time_format_minutes(std::int64_t millis);
/// Milliseconds as "01:05".
std::string _time_format_colon(std::int64_t millis);

} // namespace toolkit::KUtil
