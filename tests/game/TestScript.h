#pragma once

#include <map>
#include <string>
#include <vector>

/// A talk row. A cell of digits goes into the file as a number.
struct Row {
    std::string kind;
    std::string body, attr, attr2, attr3, background, se, bgm;
    int speaker = 0;
    std::string effects; ///< The row's effect rows, as JSON without the outer brackets.

    Row withSound(std::string word) const;
    Row withMusic(std::string word) const;
    Row withEffects(std::string json) const;
};

inline Row line(std::string body, int speaker = 1) {
    return {.kind = "serif", .body = std::move(body), .speaker = speaker};
}
inline Row option(std::string body, std::string kind = "select") {
    return {.kind = std::move(kind), .body = std::move(body), .speaker = 1};
}
inline Row command(std::string kind, std::string attr = "", std::string attr2 = "") {
    return {.kind = std::move(kind), .attr = std::move(attr), .attr2 = std::move(attr2)};
}
inline Row background(std::string picture, std::string keyword = "") {
    return {.kind = "background", .attr = std::move(keyword), .background = std::move(picture)};
}

/// Rows that follow one another, and the routes that the last one leads to.
struct Route {
    std::vector<Row> rows;
    std::vector<int> next;
};

/// The script of one stage. It has twelve endings, titled "結末1" and so on, and is called "STAGE 試験場".
struct TestScript {
    int stageNo = 1;
    std::vector<Row> prologue{line("前置き")};
    std::map<int, Route> routes;

    /// A stage file that holds only this stage.
    std::string stageFile() const;
};
