#pragma once

#include "platform/Files.h"
#include "save/Sql.h"

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace save {

/// A statement that SQLite refused or could not finish. `what` is its full description.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}

    int code() const { return code_; }
    /// What the code means, in a few words.
    std::string message() const;
    /// The disk is full, failing or read-only.
    bool isWriteFailure() const;

private:
    int code_;
};

/// One connection to an SQLite file. Statements run to their end before a call returns.
class Database {
public:
    enum class Mode { ReadOnly, Create };

    /// Null if the file does not open or fails an integrity check: SQLite by itself opens anything.
    static std::unique_ptr<Database> open(const platform::Path& file, Mode mode);

    /// Runs one statement, which is prepared on its first use and kept. Answers the rows of a query, and
    /// nothing for any other statement. Throws `SqlError`.
    std::optional<std::vector<SqlRow>> run(const std::string& sql, const SqlParams& params = {});
    bool inTransaction() const;
    /// Undoes the open transaction, if a failure has left one.
    void rollBack();
    /// True if any table has a row.
    bool holdsData();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Database(sqlite3* connection) : connection_(connection) {}

    sqlite3_stmt& prepare(const std::string& sql);
    void check(int result) const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

/// A table or column name, safe to put into a statement.
std::string quoteName(std::string_view name);

} // namespace save
