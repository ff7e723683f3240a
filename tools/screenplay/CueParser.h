#pragma once

#include "screenplay/Cast.h"
#include "screenplay/Pictures.h"
#include "screenplay/Screenplay.h"
#include "screenplay/Words.h"

namespace screenplay {

/// Reads the cues of a row: those in brackets, and the words before a speaker's colon.
class CueParser {
public:
    CueParser(const Cast& cast, Pictures& pictures) : cast_(cast), pictures_(pictures) {}

    /// Reads "cue; cue". A faulty cue is reported and left out.
    void read(std::string_view list, Cues& cues, const Site& site) const;
    /// Reads the words that follow a figure's name. Throws `Mistake`.
    void readFigure(const std::string& name, const Part& part, Words& words, Cues& cues) const;

private:
    void readCue(Words words, Cues& cues) const;
    void readFigureWord(Words& words, FigureCue& cue) const;

    const Cast& cast_;
    Pictures& pictures_;
};

/// Refuses the cues that would do nothing, or harm, on this kind of row.
void checkCuesSuit(const Row& row, const Site& site);

} // namespace screenplay
