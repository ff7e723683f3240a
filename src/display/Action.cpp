/*
 * Turns the text of a frame script into a list of `Action` values. The script is cut at semicolons
 * and each piece is matched against `VERBS`, which also fixes the number of arguments. Any piece
 * that does not fit throws, so a script is read whole or not at all.
 */
#include "display/Action.h"

#include "display/Error.h"
#include "display/Words.h"

namespace display {

namespace {

struct VerbForm {
    std::string_view word;
    Action::Verb verb;
    std::size_t arguments;
};

using Verb = Action::Verb;
constexpr VerbForm VERBS[] = {
    {"stop", Verb::Stop, 0},   {"play", Verb::Play, 0},     {"hold", Verb::Hold, 1},
    {"goto", Verb::Goto, 1},   {"sound", Verb::Sound, 1},   {"show", Verb::Show, 0},
    {"hide", Verb::Hide, 0},   {"alpha", Verb::Alpha, 1},   {"place", Verb::Place, 2},
    {"empty", Verb::Empty, 0}, {"remove", Verb::Remove, 0}, {"touch", Verb::Touch, 1},
};

// The last dot parts the target from the verb: "a.b.alpha 0.5" makes `Alpha` act on "a.b", and
// "stop" leaves the target empty.
Action parseAction(std::string_view text) {
    const auto words = splitWords(text);
    const std::size_t dot = words[0].rfind('.');
    const std::string_view verb = dot == std::string_view::npos ? words[0] : words[0].substr(dot + 1);
    const auto* form = std::ranges::find(VERBS, verb, &VerbForm::word);
    if (form == std::end(VERBS) || words.size() != form->arguments + 1)
        throw Error(inQuotes(text) + " is not an action");

    Action action{.verb = form->verb};
    if (dot != std::string_view::npos)
        action.target = words[0].substr(0, dot);
    // `Alpha` has one argument, so its number lands in both halves: "alpha 0.5" gives 0.5 twice,
    // "place 10 20" gives 10 and 20.
    if (form->verb == Verb::Alpha || form->verb == Verb::Place)
        action.numbers = {requireNumber(words[1]), requireNumber(words.back())};
    else if (form->verb == Verb::Touch)
        action.touch = Touch::parse(words[1]);
    else if (form->arguments > 0)
        action.word = words[1];
    return action;
}

} // namespace

Touch Touch::parse(std::string_view word) {
    if (word != "all" && word != "none" && word != "whole" && word != "children")
        throw Error("touch is all, none, whole or children, not " + inQuotes(word));
    // "whole" sets only `self`, "children" only `children`.
    return {word == "all" || word == "whole", word == "all" || word == "children"};
}

std::vector<Action> Action::parse(std::string_view script) {
    std::vector<Action> actions;
    for (const std::string_view text : splitWords(script, ";"))
        actions.push_back(parseAction(text));
    return actions;
}

} // namespace display
