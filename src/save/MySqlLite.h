#pragma once

#include "platform/Files.h"
#include "save/Sql.h"
#include "save/Value.h"

#include <memory>

namespace display {
class Clip;
}
namespace platform {
class Platform;
}
namespace toolkit {
struct Settings;
}

namespace save {

class OneSQL;

/// The save store: a map of keys to values that `flush` writes to the database. When the database fails, the
/// store covers the screen with a panel and is off until the app ends; `data` then goes on working in memory.
class MySqlLite {
public:
    /// Opens the database and loads `data`. Error panels go on top of `root`, the top of the display tree.
    MySqlLite(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings,
              const StoreOptions& options = {});
    ~MySqlLite();

    /// The live values. Write with `data["op"] = 1`; set a key to nothing to remove its row.
    ValueMap data;

    /// The value of a key; nothing for an absent one.
    const Value& get(std::string_view key) const;
    /// A single value as a whole number; 0 for an absent key.
    int getInt(std::string_view key) const { return get(key).toInt(); }

    /// Writes every change since the last flush in one transaction. A list that the format cannot hold goes
    /// back to its saved value and, once the other changes are written, throws `std::invalid_argument`.
    void flush();
    /// Copies the database over its backup, if anything was written since the last copy.
    void backupEXE();
    /// True once an error panel shows.
    bool isOff() const;

    std::uint64_t getDBSize() const;
    std::uint64_t getSpaceSIze() const;
    const platform::Path& getUserDB_PATH() const;
    const platform::Path& getbackupDB_PATH() const;
    const platform::Path& getMsterDB_PATH() const;

    void _open();
    void _close();

    // Plain SQL, for tables beside the store's own. A failure shows a panel.

    void execute(const std::string& sql, const SqlParams& param = {});
    void selectAction(const std::string& sql, const SqlParams& param = {});
    void selectActionMaster(const std::string& sql, const SqlParams& param = {});
    /// The next row of the last query; nothing once all are fetched.
    std::optional<SqlRow> fetchRow();
    int getResultLength() const;

    void insertAction(const std::string& table, const SqlColumns& columns);
    /// `where` is a condition with a "?" for each of `param`; an empty one selects every row.
    void updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                      const SqlParams& param = {});
    void deleteAction(const std::string& table, const std::string& where, const SqlParams& param = {});
    static SqlMoment getNow() { return SqlMoment::LocalDateTime; }
    static SqlMoment getTime() { return SqlMoment::UnixSeconds; }

private:
    void load();

    std::unique_ptr<OneSQL> oneSQL_;
    std::string table_; ///< Quoted.
    ValueMap dataLast_; ///< What the table holds.
};

} // namespace save
