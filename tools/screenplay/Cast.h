#pragma once

#include <map>
#include <optional>
#include <string>

namespace screenplay {

/// Whom a name in the screenplay stands for.
struct Part {
    int speaker = 0;
    int slot = 0; ///< 0 for a voice that has no figure.
    /// The number of an extra's picture, 0 for the slot's own figure, nothing for whoever is in the slot.
    std::optional<int> extra{};
    bool hasPicture = true; ///< False while showing this part would show somebody else.
    int chatIcon = 0;
};

/// The names that a screenplay may use: the short ones, the talk window's labels, and those of its `cast`
/// lines.
class Cast {
public:
    explicit Cast(int stageNo);

    /// Also takes a speaker's number.
    std::optional<Part> find(std::string_view name) const;
    /// Reads "NAME = SPEAKER, slot N, SPChara<n>, from N". Throws `Mistake`.
    void define(std::string_view definition);

private:
    Part partOf(int speaker) const;

    bool yorubeInSlot3_;
    std::map<std::string, Part, std::less<>> names_;
};

} // namespace screenplay
