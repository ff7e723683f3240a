// From JSON to the tables of a stage file. Only this file sees the JSON library.

#include "script/StageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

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

/// Reads one of the outer object's tables into the file. Tables under keys that name no section are left out.
void readTable(std::map<int, StageScript>& stages, const std::string& key, Json& table) {
    const auto found = readKey(key);
    if (!found)
        return;
    if (!table.is_object())
        Place{key, {}}.fail("expected an object");
    StageScript& stage = stages[found->stageNo];
    if (found->section == Section::BadDetails)
        stage.badDetails.resize(table.size());
    for (auto& [name, value] : table.get_ref<Json::object_t&>())
        readEntry(stage, found->section, name, value, {key, name});
    if (found->section == Section::Prolog)
        stage.prologChain = chainOf(stage.prolog);
}

/// Reads the text in one go, as a file whose parts cannot be told apart must be read.
std::map<int, StageScript> readWhole(std::string_view json) {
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

    std::map<int, StageScript> stages;
    for (auto& [key, table] : root.get_ref<Json::object_t&>())
        readTable(stages, key, table);
    return stages;
}

// Finding the parts of the outer object. This looks only at brackets, quotes and separators; what lies between
// them is left for the JSON library to judge when the part is read.

bool isSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

void skipSpace(std::string_view text, std::size_t& at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
}

/// From the opening quote to just past the closing one.
bool skipString(std::string_view text, std::size_t& at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '"') {
            ++at;
            return true;
        }
        if (text[at] == '\\')
            ++at;
    }
    return false;
}

/// To just past a value: a string, a list or object with everything in it, or a word or number.
bool skipValue(std::string_view text, std::size_t& at) {
    std::string closers;
    do {
        if (at >= text.size())
            return false;
        const char letter = text[at];
        if (letter == '"') {
            if (!skipString(text, at))
                return false;
            continue;
        }
        if (letter == '{' || letter == '[') {
            closers.push_back(letter == '{' ? '}' : ']');
        } else if (letter == '}' || letter == ']') {
            if (closers.empty() || closers.back() != letter)
                return false;
            closers.pop_back();
        } else if (closers.empty()) {
            while (at < text.size() && !isSpace(text[at]) && text[at] != ',' && text[at] != '}' &&
                   text[at] != ']')
                ++at;
            return true;
        }
        ++at;
    } while (!closers.empty());
    return true;
}

/// The key that a quoted text stands for, or nothing if it is not a JSON string.
std::optional<std::string> readName(std::string_view quoted) {
    try {
        return Json::parse(quoted).get<std::string>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

/// Each key of the outer object with the text of its value, in the order of the keys; of a key written twice
/// the last value counts, as when the object is read whole. Nothing if the text is not plainly one object.
std::optional<std::map<std::string, std::string_view>> splitObject(std::string_view text) {
    std::map<std::string, std::string_view> parts;
    std::size_t at = 0;
    skipSpace(text, at);
    if (at >= text.size() || text[at] != '{')
        return std::nullopt;
    ++at;
    skipSpace(text, at);
    if (at < text.size() && text[at] == '}') {
        ++at;
    } else {
        for (;;) {
            const std::size_t keyStart = at;
            if (at >= text.size() || text[at] != '"' || !skipString(text, at))
                return std::nullopt;
            const auto key = readName(text.substr(keyStart, at - keyStart));
            skipSpace(text, at);
            if (!key || at >= text.size() || text[at] != ':')
                return std::nullopt;
            ++at;
            skipSpace(text, at);
            const std::size_t valueStart = at;
            if (!skipValue(text, at))
                return std::nullopt;
            parts[*key] = text.substr(valueStart, at - valueStart);
            skipSpace(text, at);
            if (at < text.size() && text[at] == ',') {
                ++at;
                skipSpace(text, at);
                continue;
            }
            if (at < text.size() && text[at] == '}') {
                ++at;
                break;
            }
            return std::nullopt;
        }
    }
    skipSpace(text, at);
    if (at != text.size())
        return std::nullopt;
    return parts;
}

} // namespace

struct StageFileReader::Parts {
    std::map<std::string, std::string_view> tables;
    std::map<std::string, std::string_view>::const_iterator next;
    bool whole = false; ///< The text is read in one go on the first call.
};

StageFileReader::StageFileReader(std::string_view json) : json_(json), parts_(std::make_unique<Parts>()) {
    if (auto tables = splitObject(json)) {
        parts_->tables = std::move(*tables);
    } else {
        parts_->whole = true;
    }
    parts_->next = parts_->tables.begin();
}

StageFileReader::~StageFileReader() = default;

bool StageFileReader::readSome(std::size_t bytes) {
    if (parts_->whole) {
        file_.stages_ = readWhole(json_);
        parts_->whole = false;
        return true;
    }
    for (std::size_t read = 0; parts_->next != parts_->tables.end() && (read == 0 || read < bytes);
         ++parts_->next) {
        const auto& [key, text] = *parts_->next;
        Json table;
        try {
            table = Json::parse(text);
        } catch (const Json::exception&) {
            // Read whole, the text tells which of its lines is wrong.
            readWhole(json_);
            Place{key, {}}.fail("invalid JSON");
        }
        readTable(file_.stages_, key, table);
        read += text.size();
    }
    return parts_->next == parts_->tables.end();
}

StageFile StageFile::parse(std::string_view json) {
    StageFileReader reader(json);
    reader.readSome(SIZE_MAX);
    return std::move(reader.file_);
}

} // namespace script
