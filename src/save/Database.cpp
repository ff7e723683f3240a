/*
 * Wraps an SQLite connection so that callers deal in SQL text, values and rows. `run` takes a
 * statement from the cache through `prepare`, binds the parameters, steps through all rows and
 * resets the statement, whether it succeeds or throws. Failed calls there become `SqlError`
 * through `check`, which reads the description from the connection. `open` uses the same path to
 * test a file before handing it out.
 */
#include "save/Database.h"

#include <sqlite3.h>

namespace save {
namespace {

/// How long to wait for another copy of the game to finish its transaction.
constexpr int BUSY_MILLIS = 2000;
/// Keeps a caller that builds ever new statements from piling them up.
constexpr std::size_t MAX_KEPT_STATEMENTS = 32;

// Answers SQLite's result code for the caller to check, but throws by itself for a list.
int bind(sqlite3_stmt& statement, int index, const Value& value) {
    if (value.isNothing())
        return sqlite3_bind_null(&statement, index);
    if (value.isArray())
        throw SqlError(SQLITE_MISMATCH, "a list cannot be the value of a column");
    // A whole number is bound as an integer and any other as a double: 3.0 goes in as 3, while 2.5
    // stays 2.5.
    if (const auto* number = value.get<double>())
        return *number == static_cast<double>(value.toInt64())
                   ? sqlite3_bind_int64(&statement, index, value.toInt64())
                   : sqlite3_bind_double(&statement, index, *number);
    const std::string text = value.toText();
    // `SQLITE_TRANSIENT` makes SQLite take its own copy, which it needs because `text` ends with
    // this function.
    return sqlite3_bind_text64(&statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value readColumn(sqlite3_stmt& statement, int column) {
    const int type = sqlite3_column_type(&statement, column);
    // Integers come back as doubles too, so they are exact only up to 2 to the power of 53.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(&statement, column);
    // The pointer is null for a NULL column, which becomes an empty `Value`. The byte count is
    // asked for after the conversion to text, so that it fits that text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(&statement, column));
    return text ? Value(std::string(text, sqlite3_column_bytes(&statement, column))) : Value();
}

} // namespace

std::string SqlError::message() const {
    return sqlite3_errstr(code_);
}

bool SqlError::isWriteFailure() const {
    return code_ == SQLITE_FULL || code_ == SQLITE_IOERR || code_ == SQLITE_READONLY ||
           code_ == SQLITE_CANTOPEN;
}

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. `statements_` is declared
    // after `connection_` and so is destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<Database> Database::open(const platform::Path& file, Mode mode) {
    const int flags = mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &connection, flags, nullptr);
    // The connection gets its owner before the result is checked, because SQLite usually hands one
    // out even when opening fails, and it must be closed then too.
    std::unique_ptr<Database> database(new Database(connection));
    try {
        database->check(result);
        sqlite3_busy_timeout(connection, BUSY_MILLIS);
        // The check stops at the first problem. A sound file answers exactly one row, with the
        // text ok.
        const auto verdict = database->run("PRAGMA integrity_check(1)");
        if (verdict == std::vector<SqlRow>{{{"integrity_check", "ok"}}})
            return database;
    } catch (const SqlError&) {
        // Too damaged even to be checked.
    }
    return nullptr;
}

void Database::check(int result) const {
    if (result != SQLITE_OK)
        throw SqlError(result, sqlite3_errmsg(connection_.get()));
}

sqlite3_stmt& Database::prepare(const std::string& sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end())
        return *kept->second;
    // Drops all kept statements at once. None is in use here, since `run` is done with its
    // statement before it returns.
    if (statements_.size() >= MAX_KEPT_STATEMENTS)
        statements_.clear();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    // SQLite reports success but gives no statement for text that holds only blanks or comments.
    if (!statement)
        throw SqlError(SQLITE_MISUSE, "the statement is empty");
    statements_[sql].reset(statement);
    return *statement;
}

std::optional<std::vector<SqlRow>> Database::run(const std::string& sql, const SqlParams& params) {
    sqlite3_stmt& statement = prepare(sql);
    // A statement holds its lock on the file until it is reset.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd(&statement, sqlite3_reset);
    // A reset keeps the old bindings, so without this a shorter parameter list would silently
    // reuse values from the last run.
    sqlite3_clear_bindings(&statement);
    // SQLite counts parameters from 1, hence the increment before use.
    for (int index = 0; const Value& param : params)
        check(bind(statement, ++index, param));

    std::vector<SqlRow> rows;
    for (int result; (result = sqlite3_step(&statement)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW)
            check(result);
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(&statement); ++column)
            row[sqlite3_column_name(&statement, column)] = readColumn(statement, column);
    }
    // The column count tells a query from other statements, so a query that finds nothing answers
    // an empty list, not `nullopt`. `holdsData` relies on this when it looks into the answers
    // unchecked.
    return sqlite3_column_count(&statement) > 0 ? std::optional(std::move(rows)) : std::nullopt;
}

bool Database::inTransaction() const {
    // SQLite turns autocommit off for as long as a transaction is open.
    return !sqlite3_get_autocommit(connection_.get());
}

void Database::rollBack() {
    // Should this fail too, the journal undoes the transaction when the file is next opened.
    if (inTransaction())
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::holdsData() {
    try {
        const auto tables = run("SELECT name FROM sqlite_master WHERE type = 'table'");
        for (const SqlRow& table : *tables)
            if (!run("SELECT 1 FROM " + quoteName(table.at("name").toText()) + " LIMIT 1")->empty())
                return true;
        return false;
    } catch (const SqlError&) {
        return true; // What cannot be read must not be taken for empty and overwritten.
    }
}

// A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
std::string quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name)
        quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

} // namespace save
