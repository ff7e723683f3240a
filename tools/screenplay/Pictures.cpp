/*
 * Looks clips up by name for the checks of a screenplay, and reports names, frames and labels that
 * do not fit. `inspect` is the common way in: it asks `require`, then builds the clip through the
 * library and keeps it in `made_`, so later questions about that name use the same clip. `frameOf`
 * and `isMotion` both rest on it and treat a null clip as already reported.
 */
#include "screenplay/Pictures.h"

#include "display/Error.h"
#include "display/Words.h"
#include "screenplay/Words.h"

namespace screenplay {

bool Pictures::require(const std::string& name, const Site& site) const {
    if (!library_.has(name))
        site.unfinished("there is no clip " + code(name));
    return library_.has(name);
}

const display::Clip* Pictures::inspect(const std::string& name, const Site& site) {
    if (!require(name, site))
        return nullptr;
    try {
        // The lookup adds an empty entry before the clip is made. If `make` throws, the entry
        // stays empty and the next call tries again; `Report::unfinished` then folds the repeated
        // message into one fault.
        display::ClipPtr& clip = made_[name];
        if (!clip)
            clip = library_.make(name);
        return clip.get();
    } catch (const display::Error& error) {
        site.unfinished(error.what());
        return nullptr;
    }
}

std::optional<int> Pictures::frameOf(const std::string& name, const std::string& word, std::string_view noun,
                                     const Site& site, const std::string& child) {
    const display::Clip* clip = inspect(name, site);
    if (clip && !child.empty() && !(clip = clip->findClip(child)))
        site.refuse(code(name) + " has no child " + code(child));
    // Covers both a clip that `inspect` could not give and a child that was refused just above, so
    // neither is reported twice.
    if (!clip)
        return std::nullopt;

    // A word that parses as a number is never tried as a label. In a clip of 20 frames, "1" and
    // "20" pass, while "0" and "21" are refused.
    if (const auto number = display::parseInteger(word)) {
        if (*number >= 1 && *number <= clip->totalFrames())
            return number;
        site.refuse(code(name) + " has no frame " + word + "; its last is " +
                    std::to_string(clip->totalFrames()));
        return std::nullopt;
    }
    const auto frame = clip->findLabel(word);
    if (!frame) {
        std::string known;
        for (const auto& [label, number] : clip->labels())
            known += (known.empty() ? "; it has " : ", ") + label;
        site.refuse(code(name) + " has no " + std::string(noun) + " " + code(word) + known);
    }
    return frame;
}

bool Pictures::isMotion(std::string_view word) {
    // A question must not leave a fault behind, so the report is thrown away. Without a usable
    // slot clip, no word counts as a motion.
    Report unheard;
    const display::Clip* slot = inspect(SLOT_CLIP, {unheard, 0});
    return slot && slot->findLabel(word);
}

} // namespace screenplay
