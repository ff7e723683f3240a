/*
 * Runs the store's SQL over three SQLite connections, one that writes the save file, one that
 * reads it and one to a master file, and keeps a backup copy of the save. The constructor opens
 * them, restoring the backup first where the save is expendable, and copies table definitions from
 * the master. `write` runs a batch as one transaction and marks the backup as due for `backupEXE`.
 * A query leaves its rows in `result_` for `fetchRow`. Errors lead to `disp_err_pop`, which sets
 * `off_`; after that, opening, queries, writes and backups return at once.
 */
#include "save/OneSQL.h"

#include "save/ErrorMessages.h"

#include <sqlite3.h>

namespace save {
namespace {

using Mode = Database::Mode;

constexpr std::uint64_t NEEDED_SPACE = 50'000'000;

} // namespace

OneSQL::OneSQL(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings,
               const StoreOptions& options)
    : files_(platform.files()), clock_(platform.clock()), windows_(platform.system().device().isWindows()),
      panel_(platform, root, settings) {
    const bool onCard = !options.SD_PATH.empty() && platform.system().device().isAndroid();
    dbFile_ = (onCard ? platform::Path(options.SD_PATH) : files_.storageDir()) / (settings.appPrefix + "DB.db");
    dbFileBackup_ = (onCard ? files_.homeDir() : files_.storageDir()) / (settings.appPrefix + "DB_BACKUP.db");
    dbMster_ = files_.installDir() / (settings.appPrefix + "DB_Master.db");

    // If the folder cannot be made, the database does not open, and that has its panel.
    std::error_code ignored;
    std::filesystem::create_directories(dbFile_.parent_path(), ignored);

    // An unknown amount of free space is let through; a known one must be at least `NEEDED_SPACE`.
    if (const auto space = files_.freeSpace(dbFile_.parent_path()); space && *space < NEEDED_SPACE)
        disp_err_pop(message::noSpace(*space));
    else if (!windows_ && !files_.exists(dbMster_))
        disp_err_pop(message::MASTER_MISSING);
    // If a panel was shown above, `off_` is set, and this call and the ones below do nothing.
    _open();

    // Without a backup the first copy is made at once; otherwise it waits for a write.
    backupDue_ = !files_.exists(dbFileBackup_);
    backupEXE();
    copyMasterTables(options.copyTables);
}

void OneSQL::_open() {
    if (off_)
        return;
    OpenError error = openConnections();
    if (!autoRestoreTried_ && wantsRestore(error)) {
        // Set before the attempt, so the automatic restore runs at most once however often `_open`
        // is called.
        autoRestoreTried_ = true;
        // An empty database that cannot be restored must not be played on: it would become the next backup.
        error = restoreBackup() ? openConnections() : OpenError::Write;
    }
    if (error != OpenError::None)
        showOpenError(error);
}

// A statement run before the next `_open` ends in an error panel, and the store is then off.
void OneSQL::_close() {
    connIns_.reset();
    conn_.reset();
    connMaster_.reset();
}

OneSQL::OpenError OneSQL::openConnections() {
    OpenError error = OpenError::None;
    // A connection that is already open is kept. If several fail, the last failure is the one
    // returned.
    const auto open = [&](auto& connection, const platform::Path& file, Mode mode, OpenError failure) {
        if (!connection && !(connection = Database::open(file, mode)))
            error = failure;
    };
    // The write connection comes first: only it can undo a transaction that a kill cut short.
    open(connIns_, dbFile_, Mode::Create, OpenError::Write);
    open(conn_, dbFile_, Mode::ReadOnly, OpenError::Read);
    // On Windows a missing master file is created, in keeping with the constructor, which does not
    // ask for it there.
    open(connMaster_, dbMster_, windows_ ? Mode::Create : Mode::ReadOnly, OpenError::Master);
    return error;
}

// For a save that does not open, the file times decide: one of 10:00 may be replaced by a backup
// of 10:05, but one of 10:10 may not, and the player is offered the choice instead. A missing save
// has no time, which compares as older than any.
bool OneSQL::wantsRestore(OpenError error) {
    if (error == OpenError::Master)
        return false;
    // Nothing is lost by replacing a database that is empty, or no newer than its backup.
    const bool expendable = error == OpenError::None
                                ? !connIns_->holdsData()
                                : files_.modified(dbFile_) <= files_.modified(dbFileBackup_);
    if (!expendable)
        return false;
    // On a first start there is no backup to open, so the answer is false and the new, empty save
    // is used.
    const auto backup = Database::open(dbFileBackup_, Mode::ReadOnly);
    return backup && backup->holdsData();
}

bool OneSQL::restoreBackup() {
    // Tested before anything is closed or deleted, so a backup that does not open leaves the save
    // as it is.
    if (!Database::open(dbFileBackup_, Mode::ReadOnly))
        return false;
    // The connections must be gone before the file under them is replaced.
    _close();
    // SQLite would play the old database's journal back over the restored one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        if (!files_.remove(platform::Path(dbFile_) += suffix))
            return false;
    // Save and backup are about to be the same, so there is nothing to copy back.
    backupDue_ = false;
    return files_.copy(dbFileBackup_, dbFile_);
}

// The restore button appears only if the backup file has a time to show. Its action runs later on
// this object and does not reopen the database: `off_` stays set.
void OneSQL::showOpenError(OpenError error) {
    const int code = static_cast<int>(error);
    const auto backupTime = files_.modified(dbFileBackup_);
    if (error == OpenError::Master)
        disp_err_pop(message::masterUnreadable(code));
    else if (!backupTime)
        disp_err_pop(message::saveUnreadable(code, std::nullopt));
    else
        disp_err_pop(message::saveUnreadable(code, clock_.localTime(*backupTime)), message::RESTORE_BUTTON,
                     [this] { disp_err_pop(restoreBackup() ? message::RESTORED : message::NOT_RESTORED); });
}

void OneSQL::copyMasterTables(const std::vector<std::string>& tables) {
    for (const std::string& table : tables) {
        // Only definitions are copied, not rows. The descending order puts a table before its
        // indexes, which cannot be created without it; indexes that SQLite makes by itself have no
        // SQL and are left out.
        execute_in(Connection::Master,
                   {"SELECT type, sql FROM sqlite_master WHERE tbl_name = ? AND sql NOT NULL "
                    "AND type IN ('table', 'index') ORDER BY type DESC",
                    {table}});
        // The CREATE statement below yields no rows and so leaves `result_` alone, which this loop
        // is still reading.
        while (const auto row = fetchRow()) {
            // SQLite keeps the opening words of these statements in capitals, one space apart.
            const std::string_view word = row->at("type") == "table" ? "TABLE " : "INDEX ";
            // `CREATE UNIQUE INDEX i` becomes `CREATE UNIQUE INDEX IF NOT EXISTS i`, so a later
            // start can run it again without an error.
            std::string sql = row->at("sql").toText();
            execute_in(Connection::Write, {sql.insert(sql.find(word) + word.size(), "IF NOT EXISTS "), {}});
        }
    }
}

Database& OneSQL::database(Connection connection) {
    const auto& open = connection == Connection::Write  ? connIns_
                       : connection == Connection::Read ? conn_
                                                        : connMaster_;
    // The callers run this inside their try blocks, so a closed database becomes a panel like
    // other SQL errors.
    if (!open)
        throw SqlError(SQLITE_MISUSE, "the database is closed");
    return *open;
}

void OneSQL::execute_in(Connection connection, const Statement& statement) {
    if (off_)
        return;
    try {
        if (auto rows = database(connection).run(statement.sql, statement.params)) {
            result_ = std::move(*rows);
            fetchCnt_ = 0;
        }
    } catch (const SqlError& error) {
        fail(error);
    }
}

std::optional<SqlRow> OneSQL::fetchRow() {
    if (off_ || fetchCnt_ >= result_.size())
        return std::nullopt;
    // The row is moved out, so it can be fetched only once.
    return std::move(result_[fetchCnt_++]);
}

bool OneSQL::write(std::span<const Statement> statements) {
    if (off_)
        return false;
    try {
        Database& writer = database(Connection::Write);
        // IMMEDIATE takes the write lock at the start, so a locked database shows before the first
        // statement has run.
        writer.run("BEGIN IMMEDIATE");
        for (const Statement& statement : statements)
            writer.run(statement.sql, statement.params);
        writer.run("COMMIT");
    } catch (const SqlError& error) {
        // Undoes whatever part of the batch had run, so it is saved whole or not at all.
        fail(error);
        return false;
    }
    backupDue_ = true;
    return true;
}

void OneSQL::backupEXE() {
    // A file copied in the middle of a transaction could hold half of it. A closed write
    // connection is no obstacle, since the file is opened afresh below.
    if (off_ || !backupDue_ || (connIns_ && connIns_->inTransaction()))
        return;
    // A new connection has nothing cached, so it sees damage done since the start, which must not reach the
    // backup.
    const auto current = Database::open(dbFile_, Mode::ReadOnly);
    // An empty save is copied only where no backup exists, so it cannot replace one that holds
    // data.
    const bool worthCopying = current && (current->holdsData() || !files_.exists(dbFileBackup_));
    // A failed copy leaves `backupDue_` set, and the next call tries again.
    if (worthCopying && files_.copy(dbFile_, dbFileBackup_))
        backupDue_ = false;
}

void OneSQL::fail(const SqlError& error) {
    // The pointer is null when the error is that the database is closed.
    if (connIns_)
        connIns_->rollBack();
    disp_err_pop(error.isWriteFailure() ? message::writeFailed(getSpaceSIze()) : message::sqlFailed(error));
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& button, platform::Callback action) {
    off_ = true;
    panel_.show(message, button, std::move(action));
}

} // namespace save
