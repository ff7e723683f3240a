#pragma once

#include "screenplay/Screenplay.h"

#include <array>
#include <compare>
#include <functional>

namespace screenplay {

/// What one slot holds.
struct Figure {
    std::string own; ///< The picture that comes back when gag and extra are gone.
    int extra = 0;
    int gag = 0;
    bool group = false; ///< The gag is a `within` picture, which stays while its faces change.
    bool visible = false;
    bool placed = false;

    bool hasSpecial() const { return gag || extra; }
    std::string picture() const;

    auto operator<=>(const Figure&) const = default;
};

/// What the player sees and hears on arriving at a row by one path, as far as later rows depend on it.
struct Scene {
    /// Before the first row of the main story, with all figures hidden.
    static Scene atStart(int stageNo);

    Figure& figure(int slot) { return figures[slot - 1]; }
    const Figure& figure(int slot) const { return figures[slot - 1]; }

    std::array<Figure, script::CHARACTER_SLOTS> figures;
    int frontSlot = PLAYER_SLOT;
    std::pair<int, std::string> loop; ///< The slot and the motion that plays over and over; slot 0 for none.
    bool swimming = false;
    std::string keptFx;
    bool flash = false; ///< The effect layer shows an `fx` that was for one row only.

    std::string background;
    bool shifted = false; ///< The background is panned or darkened.
    bool scrolling = false;
    bool headerOpen = false;
    bool searching = false;
    int inset = 0;
    bool insetShrunk = false;
    int linkSteps = 0;

    std::string music;           ///< The last `bgm` word.
    bool musicForgotten = false; ///< A rollback would bring back the stage's own music instead.
    bool ringing = false;        ///< A sound effect goes on until all are stopped.
    bool repeating = false;      ///< The doorbell loop.

    auto operator<=>(const Scene&) const = default;
};

/// The scenes in which one row can be reached.
class Scenes : public std::vector<Scene> {
public:
    using vector::vector;

    bool any(auto test) const { return std::ranges::any_of(*this, test); }

    /// What `read` answers, if that is the same on every path.
    template <class Read>
    auto agreed(Read read) const
        -> std::optional<std::remove_cvref_t<std::invoke_result_t<Read, const Scene&>>> {
        const auto first = std::invoke(read, front());
        if (any([&](const Scene& scene) { return std::invoke(read, scene) != first; }))
            return std::nullopt;
        return first;
    }

    template <class Field>
    void set(Field Scene::*field, const std::type_identity_t<Field>& value) {
        for (Scene& scene : *this)
            scene.*field = value;
    }
};

std::string specialPicture(int number);

} // namespace screenplay
