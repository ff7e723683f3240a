/*
 * Turns a TestScript into the JSON text of a stage file by joining strings. Rows become lists of
 * cells under names made of stage, route and position, and the branch table links those names into
 * the order of play. The same naming helper serves the rows, their effects and the branches, so
 * the tables always agree on their keys.
 */
#include "TestScript.h"

#include "toolkit/MyUtil.h"

namespace {

constexpr int ENDING_COUNT = 12;

// Escapes nothing, so the text must hold no quotation marks, backslashes or line breaks.
std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

// "10" goes out as a bare number, while "1_2_01" and empty text go out as strings.
std::string cell(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos ? text : quoted(text);
}

/// Adds an entry to the inside of a JSON list or object.
void append(std::string& list, const std::string& entry) {
    // The comma depends on the list being empty so far, so entries must not be empty themselves;
    // cell gives a pair of quotes even for empty text.
    list += (list.empty() ? "" : ",") + entry;
}

// A cell is known by its position alone, so this order must not change. command("BAD", "10") has 0
// as its fourth cell, BAD as its sixth and 10 as its seventh.
std::string rowJson(const Row& row) {
    std::string cells;
    for (const std::string& text : {row.body, row.se, row.bgm, std::to_string(row.speaker), row.background,
                                    row.kind, row.attr, row.attr2, row.attr3})
        append(cells, cell(text));
    return cells;
}

} // namespace

// Works on a copy, so calls can be chained and a shared row stays as it was.
Row Row::withSound(std::string word) const {
    Row row = *this;
    row.se = std::move(word);
    return row;
}

Row Row::withMusic(std::string word) const {
    Row row = *this;
    row.bgm = std::move(word);
    return row;
}

Row Row::withEffects(std::string json) const {
    Row row = *this;
    row.effects = std::move(json);
    return row;
}

std::string TestScript::stageFile() const {
    const std::string stage = std::to_string(stageNo);
    // The index counts from 0 and the name from 1: prefix "1_1" with index 0 gives "1_1_01".
    const auto nameOf = [](const std::string& prefix, std::size_t index) {
        return quoted(prefix + "_" + toolkit::MyUtil::formatZero(static_cast<double>(index + 1), 2));
    };
    const auto prefixOf = [&](int route) { return stage + "_" + std::to_string(route); };

    std::string rows, branches, prologRows, effects, endings;
    const auto addRow = [&](std::string& table, const std::string& name, const Row& row) {
        append(table, name + ":[" + rowJson(row) + "]");
        // A row without effects still gets an entry, with an empty list.
        append(effects, name + ":[" + row.effects + "]");
    };
    for (std::size_t i = 0; i < prologue.size(); ++i)
        addRow(prologRows, nameOf("p_" + stage, i), prologue[i]);
    for (const auto& [number, route] : routes) {
        for (std::size_t i = 0; i < route.rows.size(); ++i) {
            addRow(rows, nameOf(prefixOf(number), i), route.rows[i]);
            // Inside a route the next row follows. The last row leads to the first row of each
            // route in next, or to an empty list if there is none.
            std::string next;
            if (i + 1 < route.rows.size())
                next = nameOf(prefixOf(number), i + 1);
            else
                for (const int target : route.next)
                    append(next, nameOf(prefixOf(target), 0));
            append(branches, nameOf(prefixOf(number), i) + ":[" + next + "]");
        }
    }
    for (int endNo = 1; endNo <= ENDING_COUNT; ++endNo)
        append(endings,
               toolkit::MyUtil::xReplace(R"("#":["結末#","講評#",2,"",2,""])", "#", std::to_string(endNo)));

    std::string file;
    for (const auto& [key, table] :
         std::map<std::string, std::string>{{"TextList", rows},
                                            {"BranchMap", branches},
                                            {"Prolog", prologRows},
                                            {"SerifEffect", effects},
                                            {"BadDetails", endings},
                                            {"Etc", R"("titleR":["STAGE","試験場"])"}})
        append(file, quoted(key + stage) + ":{" + table + "}");
    return "{" + file + "}";
}
