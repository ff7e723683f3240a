#pragma once

#include "screenplay/Pictures.h"
#include "screenplay/Scene.h"

#include <set>

namespace screenplay {

/// One run of one row, in all the scenes from which it can be reached at once. Each step below moves the scenes
/// on, writes into the row whatever makes the game do the same on every path, and refuses what cannot be made
/// so. What becomes of one scene never depends on the others.
struct Take {
    int stageNo;
    Pictures& pictures;
    Site site;
    Row& row;
    Scenes& scenes;

    void emit(CharacterClass kind, int slot = 0, script::Cell attr = {}, script::Cell attr2 = {}) const {
        row.effects.push_back({{{std::string(script::wordOf(kind)), slot, std::move(attr), std::move(attr2)}}});
    }

    /// The frame that `word` names in the picture that `read` finds in each scene: as a number if it is the
    /// same in all of them, else as it was written.
    script::Cell frameIn(auto read, const std::string& word, std::string_view noun) const {
        std::set<std::optional<int>> frames;
        for (const Scene& scene : scenes)
            frames.insert(pictures.frameOf(std::invoke(read, scene), word, noun, site));
        return frames.size() == 1 && *frames.begin() ? script::Cell(**frames.begin()) : script::Cell(word);
    }
};

/// The figures: their pictures, looks, motions and places.
void playFigures(const Take& take);
/// The effect layer and the swim bob.
void playOverlay(const Take& take);
void playSound(const Take& take);
/// The background, and whatever opens over it: chat, items, insets and escape pictures.
void playScenery(const Take& take);

/// Makes a question restore what a rollback drops, and refuses what it cannot.
void prepareRollback(const Take& take);
/// Refuses an escape, a round or an ending while something would be in its way.
void checkWayIsClear(const Take& take);

} // namespace screenplay
