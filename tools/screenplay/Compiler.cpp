#include "screenplay/Compiler.h"

#include "screenplay/Checks.h"
#include "screenplay/Linker.h"
#include "screenplay/Parser.h"
#include "screenplay/Rehearsal.h"
#include "screenplay/Tables.h"
#include "script/StageCheck.h"

namespace screenplay {

namespace {

/// The line of the row that a message of the game's loader is about.
int lineOf(const Screenplay& play, const std::string& message) {
    for (const Route& route : play.routes)
        for (const Row& row : route.rows)
            if (message.starts_with(script::placeOfTalk(play.stageNo, row.name) + ":"))
                return row.line;
    return 1;
}

/// The game's own loader has the last word, on the very text that it will read.
void checkAsTheGameDoes(const Screenplay& play, Compiled& compiled) {
    const auto file = script::StageFile::parse(stageFileText({{play.stageNo, compiled.stage}}));
    for (const std::string& fault : script::checkStage(play.stageNo, file.stage(play.stageNo)))
        compiled.report.refuse(lineOf(play, fault), fault);
}

} // namespace

Compiled compile(int stageNo, std::string_view source, Pictures& pictures) {
    Compiled compiled;
    Report& report = compiled.report;
    Screenplay play(stageNo);

    parse(source, pictures, play, report);
    const bool whole = link(play, report);
    rehearse(play, pictures, report);
    nameRows(play, report);
    compiled.stage = tablesOf(play);

    checkTexts(play, pictures, report);
    checkOutline(play, pictures, report);
    if (whole)
        checkRoutes(play, compiled.stage, report);
    if (report.passes(true))
        checkAsTheGameDoes(play, compiled);
    return compiled;
}

} // namespace screenplay
