/*
 * Gathers faults, keeping an unfinished message only at its lowest line. A report without faults
 * passes, draft or not.
 */
#include "screenplay/Report.h"

#include <algorithm>

namespace screenplay {

void Report::unfinished(int line, std::string message) {
    if (const auto known = std::ranges::find(faults_, message, &Fault::message); known != faults_.end()) {
        line = std::min(line, known->line);
        faults_.erase(known);
    }
    faults_.insert({line, std::move(message), true});
}

bool Report::passes(bool asDraft) const {
    return std::ranges::all_of(faults_, [&](const Fault& fault) { return asDraft && fault.onlyUnfinished; });
}

} // namespace screenplay
