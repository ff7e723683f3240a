/*
 * Turns the names in a screenplay into parts: a speaker's number, a slot, and which picture stands
 * there. One map holds the short names, the labels and the `cast` names, and `find` searches it
 * before it tries the text as a speaker's number. `define` changes only the entry for its name, so
 * looking up the number still gives the built-in part.
 */
#include "screenplay/Cast.h"

#include "display/Words.h"
#include "screenplay/Report.h"
#include "screenplay/Scene.h"
#include "screenplay/Words.h"
#include "script/Pro.h"
#include "script/Speaker.h"

namespace screenplay {

using script::CharacterNo;

namespace {

constexpr int GUEST_SLOT = 3;
constexpr std::string_view EXTRA_PREFIX = "SPChara";

constexpr script::Keyword<int> SHORT_NAMES[] = {
    {"女", CharacterNo::GIRL},           {"地", CharacterNo::NONE},    {"心", CharacterNo::ME2},
    {"？女", CharacterNo::GIRL_UNKNOWN}, {"？", CharacterNo::UNKNOWN},
};

} // namespace

Cast::Cast(int stageNo) : yorubeInSlot3_(Scene::atStart(stageNo).figure(GUEST_SLOT).own == "Chara3") {
    for (const auto& [name, speaker] : SHORT_NAMES)
        names_.emplace(name, partOf(speaker));
    // Of two speakers with the same label, the first keeps it.
    for (int speaker = 0; speaker < std::ssize(script::SPEAKERS); ++speaker)
        if (const std::string_view label = script::SPEAKERS[speaker].label; !label.empty())
            names_.emplace(label, partOf(speaker));
}

// A part without `extra`, as for GIRL_UNKNOWN, leaves whoever is in the slot; an `extra` of 0 asks
// for the slot's own figure, as for GIRL.
Part Cast::partOf(int speaker) const {
    switch (speaker) {
    case CharacterNo::NONE:
        return {speaker, 0};
    case CharacterNo::ME:
    case CharacterNo::ME2:
    case CharacterNo::POMRI_MENS:
        return {speaker, PLAYER_SLOT, 0};
    case CharacterNo::GIRL:
    case CharacterNo::GIRLS:
        return {speaker, HEROINE_SLOT, 0};
    case CharacterNo::GIRL_UNKNOWN:
        return {speaker, HEROINE_SLOT};
    case CharacterNo::UNKNOWN:
        return {speaker, GUEST_SLOT};
    case CharacterNo::IKEMEN:
    case CharacterNo::YORUBE:
    case CharacterNo::YORUBE2:
    case CharacterNo::KARAOKE_YORUBE_KANO:
        return {speaker, GUEST_SLOT, 0, yorubeInSlot3_};
    default:
        return {speaker, GUEST_SLOT, 0, false};
    }
}

std::optional<Part> Cast::find(std::string_view name) const {
    if (const auto known = names_.find(name); known != names_.end())
        return known->second;
    if (const auto number = display::parseInteger(name);
        number && *number >= 0 && *number < std::ssize(script::SPEAKERS))
        return partOf(*number);
    return std::nullopt;
}

void Cast::define(std::string_view definition) {
    const auto halves = splitAt(definition, "=");
    const auto fields = display::splitWords(halves ? halves->second : "", ",");
    // The test for no fields must come first, since without `=` there is no `halves->first` to
    // read.
    if (fields.empty() || display::splitWords(halves->first).size() != 1 ||
        display::parseInteger(halves->first))
        throw Mistake("write `cast NAME = SPEAKER, slot N, SPChara<n>`, with a name of one word");
    // The speaker may itself be a name from an earlier `cast` line, but only its number is taken
    // over, not its slot or picture.
    const auto speaker = find(fields.front());
    if (!speaker)
        throw Mistake("unknown speaker " + code(fields.front()));

    Part part = partOf(speaker->speaker);
    // From here the definition vouches for the picture. `cast A = B, slot 1, SPChara12` ends with
    // slot 1 and extra 12; without the last field the extra stays 0.
    part.extra = 0;
    part.hasPicture = true;
    for (const std::string_view field : std::span(fields).subspan(1)) {
        const bool isPicture = field.starts_with(EXTRA_PREFIX);
        Words words(isPicture ? field.substr(EXTRA_PREFIX.size()) : field);
        if (isPicture)
            part.extra = words.number("the number of an SPChara picture");
        else if (words.skip("slot"))
            part.slot = words.number("a slot", 1, script::CHARACTER_SLOTS);
        else if (words.skip("from"))
            part.chatIcon = words.number("a chat icon", 1, script::Pro::MAX_STAGE_COUNT);
        else
            throw Mistake("expected `slot N`, `SPChara<n>` or `from N` but found " + code(field));
        words.expectEnd();
    }
    // Unlike the constructor's `emplace`, this replaces an entry, so a `cast` line can redefine a
    // label.
    names_.insert_or_assign(std::string(halves->first), part);
}

} // namespace screenplay
