#pragma once

#include "script/Rows.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

namespace script {

template <class Entry>
using ByTalkName = std::map<std::string, Entry, std::less<>>;

using TalkTable = ByTalkName<TalkRow>;
/// The rows that may follow each row, without the empty texts that pad the lists in the file.
using BranchMap = ByTalkName<std::vector<std::string>>;

/// Null for a name that the table does not hold.
const TalkRow* findRow(const TalkTable& table, std::string_view talkName);
/// Empty for an end row, and for a name that the map does not hold.
const std::vector<std::string>& nextNames(const BranchMap& branchMap, std::string_view talkName);

/// "3_1_01": where the main talk of a stage starts.
std::string rootName(int stageNo);
/// "p_3_01": where its prologue starts.
std::string prologName(int stageNo);
/// The hidden story is a second tree in the tables of its stage.
inline constexpr int HIDDEN_STORY_STAGE = 11;
inline constexpr const char* HIDDEN_STORY_NAME = "11_15_01";

/// Everything that the stage file says about one stage.
struct StageScript {
    TalkTable textList;
    BranchMap branchMap;
    TalkTable prolog;
    /// The prologue's rows in the order of their names, without regard to case: each leads to the next.
    BranchMap prologChain;
    std::vector<EndingRow> badDetails; ///< Ending 1 first.
    ByTalkName<std::vector<EffectRow>> serifEffect;
    std::array<Cell, 2> titleR; ///< The stage's number as it is shown, and its title.

    int endingCount() const { return static_cast<int>(badDetails.size()); }
    /// Counts from 1. A number that the stage lacks gives a row of missing cells.
    const EndingRow& ending(int endNo) const;
    /// Empty for a talk name without effects.
    std::span<const EffectRow> effects(std::string_view talkName) const;
};

/// The stage file cannot be played. The message has a line for each fault, naming its stage and its talk.
class StageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The script of the whole game.
class StageFile {
public:
    static constexpr int STAGE_COUNT = 14;

    /// Reads the JSON text and checks that every stage in it can be played. Throws `StageFileError`.
    static StageFile load(std::string_view json);
    /// Reads it and refuses only what has the wrong shape, not a story that goes astray.
    static StageFile parse(std::string_view json);

    /// False for a stage that the file leaves out altogether.
    bool hasStage(int stageNo) const { return stages_.contains(stageNo); }
    /// A stage that the file leaves out has empty tables.
    const StageScript& stage(int stageNo) const;

private:
    friend class StageFileReader;

    std::map<int, StageScript> stages_;
};

/// Reads a stage file a part at a time, so that reading the whole game's script need not hold up one frame. It
/// gives what `load` gives, faults and their messages included.
class StageFileReader {
public:
    /// Finds the parts of the text, which must outlive the reader.
    explicit StageFileReader(std::string_view json);
    StageFileReader(const StageFileReader&) = delete;
    StageFileReader& operator=(const StageFileReader&) = delete;
    ~StageFileReader();

    /// Reads one part, and more until at least so many bytes of the text have been read by this call. True when
    /// none is left. Throws `StageFileError`.
    bool readSome(std::size_t bytes);
    /// Reads what is left, checks every stage as `load` does and gives the file. Throws `StageFileError`.
    StageFile finish();

private:
    friend class StageFile;
    struct Parts;

    std::string_view json_;
    std::unique_ptr<Parts> parts_;
    StageFile file_;
};

} // namespace script
