#pragma once

#include "save/Database.h"
#include "save/ErrorPanel.h"

#include <span>

namespace save {

/// The files and connections under the save store: the database, its backup and the master that the game ships
/// with. It restores a database that does not open, and turns every failure that it cannot repair into a panel,
/// after which it is off and does nothing.
class OneSQL {
public:
    enum class Connection { Write, Read, Master };

    struct Statement {
        std::string sql;
        SqlParams params;
    };

    OneSQL(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings,
           const StoreOptions& options);

    bool isOff() const { return off_; }
    const platform::Path& dbFile() const { return dbFile_; }
    const platform::Path& dbFileBackup() const { return dbFileBackup_; }
    const platform::Path& dbMster() const { return dbMster_; }
    std::uint64_t getDBSize() const { return files_.size(dbFile_).value_or(0); }
    std::uint64_t getSpaceSIze() const { return files_.freeSpace(dbFile_.parent_path()).value_or(0); }

    void _open();
    void _close();

    /// Runs one statement. The rows of a query are then there to fetch.
    void execute_in(Connection connection, const Statement& statement);
    std::optional<SqlRow> fetchRow();
    int getResultLength() const { return off_ ? 0 : static_cast<int>(result_.size()); }

    /// Runs the statements in one transaction: all of them, or none and the answer is false.
    bool write(std::span<const Statement> statements);
    void backupEXE();

private:
    /// The connection that did not open, by the number that its panel shows.
    enum class OpenError { None = 0, Read = 1, Write = 2, Master = 3 };

    OpenError openConnections();
    /// Whether to put the backup in place without asking, after the connections were tried.
    bool wantsRestore(OpenError error);
    bool restoreBackup();
    void showOpenError(OpenError error);
    void copyMasterTables(const std::vector<std::string>& tables);
    Database& database(Connection connection);
    void fail(const SqlError& error);
    void disp_err_pop(const std::string& message, const std::string& button = {},
                      platform::Callback action = {});

    platform::Files& files_;
    const platform::Clock& clock_;
    const bool windows_;
    ErrorPanel panel_;
    platform::Path dbFile_;
    platform::Path dbFileBackup_;
    platform::Path dbMster_;
    std::unique_ptr<Database> connIns_;
    std::unique_ptr<Database> conn_;
    std::unique_ptr<Database> connMaster_;
    std::vector<SqlRow> result_;
    std::size_t fetchCnt_ = 0;
    bool off_ = false;
    bool backupDue_ = false;
    bool autoRestoreTried_ = false;
};

} // namespace save
