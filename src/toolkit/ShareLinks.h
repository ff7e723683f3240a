#pragma once

#include "display/TextField.h"
#include "platform/System.h"
#include "toolkit/Settings.h"

#include <string>

/// The share text, and the addresses that lead out of the game.
namespace toolkit::MyUtil {

/// Opens an address in the browser, or in the app that owns its scheme. A failure is dropped.
void webOpen(platform::System& system, const std::string& url);

/// Writes the app's name, `str` if there is one, and the app's address into the field.
void setShare(const Settings& settings, display::TextField& field, const std::string& str);
void copyShare(platform::System& system, const display::TextField& field);

// Pages on the API server.
void _review(platform::System& system, const Settings& settings);
void _line_friend(platform::System& system, const Settings& settings);
void _line(platform::System& system, const Settings& settings, const std::string& str);
void _fb(platform::System& system, const Settings& settings, const std::string& message);

// Other apps.
void _tw_kidou(platform::System& system);
void _line_kidou(platform::System& system);
void _fb_kidou(platform::System& system);
void _insta_kidou(platform::System& system);

} // namespace toolkit::MyUtil
