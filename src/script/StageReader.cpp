// From JSON to the tables of a stage file. Only this file sees the JSON library.

#include "script/StageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace script {
namespace {

using Json = nlohmann::json;

enum class Section { TextList, BranchMap, Prolog, BadDetails, SerifEffect, Etc };

constexpr Keyword<Section> SECTIONS[] = {
    {"TextList", Section::TextList},     {"BranchMap", Section::BranchMap},     {"Prolog", Section::Prolog},
    {"BadDetails", Section::BadDetails}, {"SerifEffect", Section::SerifEffect}, {"Etc", Section::Etc},
};

/// A key of the file's outer object, such as "TextList3".
struct SectionKey {
    Section section;
    int stageNo;
};

std::optional<SectionKey> readKey(std::string_view key) {
    for (const auto& [word, section] : SECTIONS)
        if (key.starts_with(word))
            for (int stageNo = 1; stageNo <= StageFile::STAGE_COUNT; ++stageNo)
                if (key.substr(word.size()) == std::to_string(stageNo))
                    return SectionKey{section, stageNo};
    return std::nullopt;
}

/// The two keys under which a value stands, for messages.
struct Place {
    std::string_view key;
    std::string_view entry;

    [[noreturn]] void fail(const std::string& what) const {
        std::string where = "stage file";
        if (const auto found = readKey(key)) {
            const char* noun = found->section == Section::BadDetails ? ", ending "
                               : found->section == Section::Etc      ? ", "
                                                                     : ", talk ";
            where = "stage " + std::to_string(found->stageNo) + (entry.empty() ? "" : noun) +
                    std::string(entry) + " (" + std::string(key) + ")";
        }
        throw StageFileError(where + ": " + what);
    }
};

/// Reads a text that is known to be broken once more, to tell where it breaks.
[[noreturn]] void reportInvalid(std::string_view text, const Json::exception& error) {
    std::string keys[2];
    const auto noteKeys = [&](int depth, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::key && depth <= 2) {
            keys[1].clear();
            keys[depth - 1] = value.get<std::string>();
        }
        return true;
    };
    std::ignore = Json::parse(text, noteKeys, false);

    std::string what = "invalid JSON";
    if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&error)) {
        // Line breaks have become CRs on the way here, and the library does not count those.
        const std::string_view before = text.substr(0, syntax->byte - 1);
        const auto breaks = std::max(std::ranges::count(before, '\r'), std::ranges::count(before, '\n'));
        what += " in line " + std::to_string(breaks + 1);
    }
    Place{keys[0], keys[1]}.fail(what);
}

Json& asList(Json& value, const Place& place) {
    if (!value.is_array())
        place.fail("expected a list");
    return value;
}

std::vector<Cell> readCells(Json& row, const Place& place) {
    std::vector<Cell> cells;
    cells.reserve(row.size());
    for (Json& value : asList(row, place)) {
        if (value.is_string())
            cells.emplace_back(std::move(value.get_ref<std::string&>()));
        else if (value.is_number())
            cells.emplace_back(value.get<double>());
        else if (value.is_null())
            cells.emplace_back();
        else
            place.fail("a cell must be a text or a number");
    }
    return cells;
}

std::vector<std::string> readNames(Json& entry, const Place& place) {
    std::vector<std::string> names;
    bool padded = false;
    for (const Cell& cell : readCells(entry, place)) {
        if (cell.text().empty())
            padded = true;
        else if (padded)
            place.fail("the next names must stand before the empty entries");
        else
            names.push_back(cell.text());
    }
    return names;
}

void readEntry(StageScript& stage, Section section, const std::string& name, Json& value, const Place& place) {
    switch (section) {
    case Section::TextList:
        stage.textList[name].cells = readCells(value, place);
        break;
    case Section::Prolog:
        stage.prolog[name].cells = readCells(value, place);
        break;
    case Section::BranchMap:
        stage.branchMap[name] = readNames(value, place);
        break;
    case Section::SerifEffect:
        for (Json& row : asList(value, place))
            stage.serifEffect[name].emplace_back().cells = readCells(row, place);
        break;
    case Section::BadDetails: {
        const int endNo = Cell(name).toInt();
        if (endNo < 1 || endNo > stage.endingCount() || name != std::to_string(endNo))
            place.fail("endings must be numbered from 1 without gaps");
        stage.badDetails[endNo - 1].cells = readCells(value, place);
        break;
    }
    case Section::Etc:
        if (name == "titleR") {
            auto cells = readCells(value, place);
            cells.resize(stage.titleR.size());
            std::ranges::move(cells, stage.titleR.begin());
        }
        break;
    }
}

BranchMap chainOf(const TalkTable& prolog) {
    std::vector<std::pair<std::string, std::string>> order; // In lower case, and as written.
    for (const auto& [name, row] : prolog)
        for (char& letter : order.emplace_back(name, name).first)
            if (letter >= 'A' && letter <= 'Z')
                letter += 'a' - 'A';
    std::ranges::sort(order);

    BranchMap chain;
    for (std::size_t index = 0; index < order.size(); ++index) {
        auto& next = chain[order[index].second];
        if (index + 1 < order.size())
            next.push_back(order[index + 1].second);
    }
    return chain;
}

} // namespace

StageFile StageFile::parse(std::string_view json) {
    if (json.empty())
        Place{}.fail("missing or empty");
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        reportInvalid(json, error);
    }
    if (!root.is_object())
        Place{}.fail("expected an object");

    StageFile file;
    for (auto& [key, table] : root.get_ref<Json::object_t&>()) {
        const auto found = readKey(key);
        if (!found)
            continue;
        if (!table.is_object())
            Place{key, {}}.fail("expected an object");
        StageScript& stage = file.stages_[found->stageNo];
        if (found->section == Section::BadDetails)
            stage.badDetails.resize(table.size());
        for (auto& [name, value] : table.get_ref<Json::object_t&>())
            readEntry(stage, found->section, name, value, {key, name});
        if (found->section == Section::Prolog)
            stage.prologChain = chainOf(stage.prolog);
    }
    return file;
}

} // namespace script
