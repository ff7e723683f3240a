/*
 * Turns values into a text with a type code, and such a pair back into a value. encode picks the
 * code and lets a Writer append the elements; decode picks a reader by the code and cuts the text
 * at the same end marks. Writing also changes the value in memory wherever an element would not
 * survive the trip, so that it matches what a later decode gives. The writer's and the readers'
 * treatment of empty cells must therefore change together.
 */
#include "save/ValueCodec.h"

#include "toolkit/MyUtil.h"

#include <algorithm>
#include <cmath>

namespace save {
namespace {

constexpr char LINE_END = '\n';
constexpr char CELL_END = '\t';
constexpr std::string_view UNDEFINED = "undefined";
constexpr std::string_view NULL_TEXT = "null";

/// Calls `action` with a sample and the letters of each element type. The type code of a list is "V" and these
/// letters, that of a table "VV" and these letters.
template <class Action>
void forEachElementType(Action action) {
    // The sample only carries its type to the callback. Both encode and decode go through this
    // list, so a type added here is written and read under the same letters.
    action(std::int32_t{}, "I");
    action(std::uint32_t{}, "UI");
    action(double{}, "N");
    action(ListText{}, "S");
    action(bool{}, "B");
}

/// Writes lists, and notes whether the format could hold them.
class Writer {
public:
    std::optional<EncodedValue> finish(std::string type) {
        return fits_ ? std::optional(EncodedValue{std::move(text_), std::move(type)}) : std::nullopt;
    }

    template <class Element>
    void list(std::vector<Element>& elements, char end) {
        // A vector<bool> hands out temporary proxies, which `auto&` could not bind to.
        for (auto&& element : elements) {
            put(element);
            // The mark ends each element rather than parting two, so an empty list is "" while a
            // list with one empty text is a lone line feed.
            text_ += end;
        }
    }

private:
    void put(bool flag) { text_ += flag ? "true" : "false"; }
    void put(std::int32_t number) { text_ += std::to_string(number); }
    void put(std::uint32_t number) { text_ += std::to_string(number); }

    void put(double& number) {
        // Nothing is written, and the empty cell reads back as 0, so the element in memory becomes
        // 0 as well.
        if (std::isnan(number))
            number = 0;
        else
            text_ += toolkit::MyUtil::numberText(number);
    }

    void put(std::string& text) {
        // Left as it is, this word would come back from a list of ListText as a missing element.
        if (text == UNDEFINED)
            text.clear();
        fits_ = fits_ && text.find(LINE_END) == text.npos && text.find(CELL_END) == text.npos;
        text_ += text;
    }

    void put(ListText& text) {
        if (text)
            put(*text);
        else
            text_ += NULL_TEXT;
    }

    template <class Element>
    void put(std::vector<Element>& inner) {
        // encode calls list() directly for the outer level, so this overload sees the second level
        // first. Being entered again means a third level, for which there is no end mark.
        if (inInnerList_) {
            fits_ = false;
            return;
        }
        inInnerList_ = true;
        list(inner, CELL_END);
        inInnerList_ = false;
    }

    void put(Value& element) {
        // An untyped list reads its cells back as texts, so here NaN turns into the empty text and
        // not into 0.
        if (const auto* number = element.get<double>(); number && std::isnan(*number))
            element = "";
        std::visit([this](auto& content) { put(content); }, element.content());
    }

    void put(std::monostate) { text_ += NULL_TEXT; }

    std::string text_;
    bool fits_ = true;
    bool inInnerList_ = false;
};

template <class Element>
Element readElement(std::string_view text) {
    const bool missing = text == NULL_TEXT || text == UNDEFINED;
    if constexpr (std::is_same_v<Element, Value>) {
        // Untyped cells regain only their flags; a number stays the text that spells it, for the
        // conversions of Value to read.
        return text == "true" ? Value(true) : text == "false" ? Value(false) : Value(std::string(text));
    } else if constexpr (std::is_same_v<Element, ListText>) {
        return missing ? std::nullopt : ListText(text);
    } else if constexpr (std::is_same_v<Element, bool>) {
        return !missing && !text.empty() && text != "false";
    } else {
        // Text that is no number counts as 0. For the integer types toInt64 first brings the
        // number into a castable range; the cast then wraps, so "-1" read as unsigned is
        // 4294967295.
        const double number = readNumber(text).value_or(0);
        if constexpr (std::is_same_v<Element, double>)
            return number;
        else
            return static_cast<Element>(Value(number).toInt64());
    }
}

/// Whatever follows the last `end` is dropped.
template <class Read>
auto readPieces(std::string_view text, char end, Read read) {
    std::vector<decltype(read(text))> pieces;
    for (std::size_t stop; (stop = text.find(end)) != text.npos; text.remove_prefix(stop + 1))
        pieces.push_back(read(text.substr(0, stop)));
    return pieces;
}

template <class Element>
std::vector<Element> readList(std::string_view text) {
    return readPieces(text, LINE_END, readElement<Element>);
}

// Lines are cut first, then cells: "1\t2\t\n3\t\n" gives {1, 2} and {3}. Inner is Value for an
// untyped table, whose rows must themselves be elements of a Value::List.
template <class Element, class Inner = std::vector<Element>>
std::vector<Inner> readTable(std::string_view text) {
    return readPieces(text, LINE_END, [](std::string_view line) {
        return Inner(readPieces(line, CELL_END, readElement<Element>));
    });
}

} // namespace

std::optional<EncodedValue> encode(Value& value) {
    if (!value.isArray())
        return EncodedValue{value.toText(), "P"};

    Writer writer;
    std::string type;
    if (auto* list = value.get<Value::List>()) {
        const auto lists = std::ranges::count_if(*list, &Value::isArray);
        // Every line of a table reads back as a list, so a single value beside lists would come back empty.
        if (lists != 0 && static_cast<std::size_t>(lists) != list->size())
            return std::nullopt;
        // An empty list has no lists in it and so takes "A".
        type = lists != 0 ? "AA" : "A";
        writer.list(*list, LINE_END);
    }
    forEachElementType([&]<class Element>(Element, const std::string& letters) {
        if (auto* list = value.get<std::vector<Element>>()) {
            type = "V" + letters;
            writer.list(*list, LINE_END);
        } else if (auto* table = value.get<Table<Element>>()) {
            type = "VV" + letters;
            writer.list(*table, LINE_END);
        }
    });
    // On failure the value may already have had elements emptied, since the writer carries on
    // after the first misfit.
    return writer.finish(std::move(type));
}

Value decode(std::string_view text, std::string_view type) {
    if (type == "P")
        return readElement<Value>(text);
    if (type == "A")
        return readList<Value>(text);
    if (type == "AA")
        return readTable<Value, Value>(text);

    Value value;
    forEachElementType([&]<class Element>(Element, const std::string& letters) {
        if (type == "V" + letters)
            value = readList<Element>(text);
        else if (type == "VV" + letters)
            value = readTable<Element>(text);
    });
    return value;
}

} // namespace save
