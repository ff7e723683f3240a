#pragma once

#include "display/ClipLibrary.h"
#include "screenplay/Report.h"

#include <map>

namespace screenplay {

inline constexpr const char* SLOT_CLIP = "CharaSlot";
inline constexpr const char* EFFECT_CLIP = "EffectMC";

/// The game's own clips, as far as the compiler needs to know them. A clip that is not drawn yet leaves the
/// stage unfinished; a frame or a label that a drawn clip lacks is a mistake.
class Pictures {
public:
    explicit Pictures(display::ClipLibrary& library) : library_(library) {}

    bool require(const std::string& name, const Site& site) const;
    /// Null, and reported, if the clip is missing or broken.
    const display::Clip* inspect(const std::string& name, const Site& site);
    /// The frame that a label or a number in digits names, in the clip or in its named `child`. Nothing, and
    /// reported, if there is none. `noun` is the writer's word for a label of this clip.
    std::optional<int> frameOf(const std::string& name, const std::string& word, std::string_view noun,
                               const Site& site, const std::string& child = {});
    bool isMotion(std::string_view word);

    platform::Graphics& graphics() const { return library_.graphics(); }

private:
    display::ClipLibrary& library_;
    std::map<std::string, display::ClipPtr> made_;
};

} // namespace screenplay
