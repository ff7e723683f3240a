#pragma once

#include "save/Value.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace save {

/// The values of a statement's placeholders, in order.
using SqlParams = std::vector<Value>;
/// One row of an answer, by column name.
using SqlRow = ValueMap;

/// The present moment, as the database works it out. It is the only thing that a statement builder writes into
/// a statement instead of binding it, and no text can be mistaken for it.
enum class SqlMoment { LocalDateTime, UnixSeconds };

/// What a statement builder writes, by column name.
using SqlColumns = std::map<std::string, std::variant<Value, SqlMoment>>;

/// Variants of the save store.
struct StoreOptions {
    /// Tables of the master database to make, empty and with their indexes, in the save database.
    std::vector<std::string> copyTables;
    /// On Android, a folder on a removable card that holds the save database. The backup then lies in the
    /// user's own folder.
    std::string SD_PATH;
};

} // namespace save
