/*
 * Looks up rows, branches, endings and stages, and turns JSON text into a checked `StageFile`.
 * Lookups that miss give null or an empty value, mostly a shared static one, so that a reference
 * can still be returned. `load` makes a reader and calls `finish`, which reads what is left, runs
 * `checkStage` on the stages found and throws if there are faults.
 */
#include "script/StageFile.h"

#include "script/StageCheck.h"

#include <cstdint>

namespace script {

const TalkRow* findRow(const TalkTable& table, std::string_view talkName) {
    const auto found = table.find(talkName);
    return found == table.end() ? nullptr : &found->second;
}

const std::vector<std::string>& nextNames(const BranchMap& branchMap, std::string_view talkName) {
    static const std::vector<std::string> NO_NAMES;
    const auto found = branchMap.find(talkName);
    return found == branchMap.end() ? NO_NAMES : found->second;
}

std::string rootName(int stageNo) {
    return std::to_string(stageNo) + "_1_01";
}

std::string prologName(int stageNo) {
    return "p_" + std::to_string(stageNo) + "_01";
}

const EndingRow& StageScript::ending(int endNo) const {
    static const EndingRow NO_ENDING;
    return endNo >= 1 && endNo <= endingCount() ? badDetails[endNo - 1] : NO_ENDING;
}

std::span<const EffectRow> StageScript::effects(std::string_view talkName) const {
    const auto found = serifEffect.find(talkName);
    return found == serifEffect.end() ? std::span<const EffectRow>() : found->second;
}

StageFile StageFile::load(std::string_view json) {
    return StageFileReader(json).finish();
}

StageFile StageFileReader::finish() {
    constexpr std::size_t MAX_LISTED = 20;
    readSome(SIZE_MAX);
    // The tables move out of the reader, so `finish` can give the file only once.
    StageFile file = std::move(file_);
    std::string message;
    std::size_t count = 0;
    for (const auto& [stageNo, stage] : file.stages_)
        for (const std::string& fault : checkStage(stageNo, stage))
            if (++count <= MAX_LISTED)
                message += (message.empty() ? "" : "\n") + fault;
    // `count` goes on past the limit while the message stops growing: 23 faults give 20 lines and
    // "and 3 more".
    if (count > MAX_LISTED)
        message += "\nand " + std::to_string(count - MAX_LISTED) + " more";
    if (count > 0)
        throw StageFileError(message);
    return file;
}

const StageScript& StageFile::stage(int stageNo) const {
    static const StageScript NO_STAGE;
    const auto found = stages_.find(stageNo);
    return found == stages_.end() ? NO_STAGE : found->second;
}

} // namespace script
