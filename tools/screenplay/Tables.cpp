/*
 * Turns a screenplay whose rows are already named and rehearsed into the game's tables, and writes
 * those tables as JSON. `tablesOf` copies each row under its name and adds branches, effects and
 * endings; `stageFileText` then joins the tables of the given stages into one object. The
 * overloads of `toJson` call one another from table down to cell. Since row names are the keys,
 * they must be set before `tablesOf` runs, and two rows with the same name would overwrite each
 * other.
 */
#include "screenplay/Tables.h"

#include <cstdio>

namespace screenplay {

using script::Cell;

namespace {

constexpr int SHOWS_SAID = 1;
constexpr int HIDES_SAID = 2;

// The cells are matched by position, so their order must stay that of the talk table. Where the
// linker has set `goesOnAt`, that row's name takes the place of whatever `attr` holds.
script::TalkRow talkRowOf(const Row& row) {
    return {{{row.text, row.cues.se, row.cues.bgm, row.speaker, row.background,
              std::string(script::wordOf(row.kind)), row.goesOnAt ? Cell(row.goesOnAt->name) : row.attr,
              row.attr2, row.attr3}}};
}

/// The row marked `snap`, or else the last one of the ending's route that does something to the figures.
std::string sceneOf(const Ending& ending) {
    // Stays empty if no row of the route has effects or `snap`. With effects on the first and
    // third rows the third is named, but `snap` on the second wins at once.
    std::string scene;
    for (const Row& row : ending.route->rows) {
        if (row.cues.snap)
            return row.name;
        if (!row.effects.empty())
            scene = row.name;
    }
    return scene;
}

std::string toJson(const std::string& text) {
    std::string json = "\"";
    for (const char letter : text) {
        char escaped[8] = {letter};
        if (letter == '"' || letter == '\\' || letter == '\n')
            std::snprintf(escaped, sizeof escaped, "\\%c", letter == '\n' ? 'n' : letter);
        else if (static_cast<unsigned char>(letter) < ' ')
            std::snprintf(escaped, sizeof escaped, "\\u%04x", letter);
        json += escaped;
    }
    return json + '"';
}

// A number goes out bare, and any other cell as a quoted string.
std::string toJson(const Cell& cell) {
    return cell.isNumber() ? cell.text() : toJson(cell.text());
}

// Declared ahead because the list template below calls it for lists of rows, and lookup by
// argument would not search this namespace.
template <class Column>
std::string toJson(const script::Row<Column>& row);

template <class Entry>
std::string toJson(const std::vector<Entry>& list) {
    std::string json;
    for (const Entry& entry : list)
        json += (json.empty() ? "" : ",") + toJson(entry);
    return '[' + json + ']';
}

template <class Column>
std::string toJson(const script::Row<Column>& row) {
    return toJson(row.cells);
}

template <class Entry>
std::string toJson(const script::ByTalkName<Entry>& table) {
    std::string json;
    for (const auto& [name, entry] : table)
        json += (json.empty() ? "\n" : ",\n") + toJson(name) + ':' + toJson(entry);
    return '{' + json + '}';
}

} // namespace

script::StageScript tablesOf(const Screenplay& play) {
    script::StageScript stage;
    const auto add = [&stage](script::TalkTable& table, const Row& row) {
        table[row.name] = talkRowOf(row);
        if (!row.effects.empty())
            stage.serifEffect[row.name] = row.effects;
    };
    for (const Row& row : play.prologue.rows)
        add(stage.prolog, row);
    for (const Route& route : play.routes) {
        for (const Row& row : route.rows) {
            add(stage.textList, row);
            // Taking the reference creates the entry, so even a row with nothing after it gets an
            // empty list.
            auto& names = stage.branchMap[row.name];
            for (const Row* next : row.next)
                names.push_back(next->name);
        }
    }
    // The map's key is not stored; only the ascending order of the endings carries over.
    for (const auto& [number, ending] : play.endings)
        stage.badDetails.push_back({{ending.title.text, ending.comment.text, ending.rarity, sceneOf(ending),
                                     ending.said.text.empty() ? HIDES_SAID : SHOWS_SAID, ending.said.text}});
    stage.titleR = {std::to_string(play.stageNo), play.title};
    return stage;
}

std::string stageFileText(const std::map<int, script::StageScript>& stages) {
    std::string json;
    for (const auto& [stageNo, stage] : stages) {
        script::ByTalkName<script::EndingRow> endings;
        for (int endNo = 1; endNo <= stage.endingCount(); ++endNo)
            endings[std::to_string(endNo)] = stage.ending(endNo);
        const script::ByTalkName<std::vector<Cell>> etc{{"titleR", {stage.titleR.begin(), stage.titleR.end()}}};

        // Each key gets the stage number appended, so that stage 12 has `TextList12` and stages
        // can share one object.
        const std::pair<std::string, std::string> sections[] = {
            {"TextList", toJson(stage.textList)},       {"BranchMap", toJson(stage.branchMap)},
            {"Prolog", toJson(stage.prolog)},           {"BadDetails", toJson(endings)},
            {"SerifEffect", toJson(stage.serifEffect)}, {"Etc", toJson(etc)},
        };
        for (const auto& [key, table] : sections)
            json += (json.empty() ? "\n" : ",\n") + toJson(key + std::to_string(stageNo)) + ':' + table;
    }
    return '{' + json + "\n}\n";
}

} // namespace screenplay
