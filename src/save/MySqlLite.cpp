/*
 * Holds the saved values as a map in memory and keeps one table of keys, texts and types in step
 * with it. `load` fills `data` and a second map, `dataLast_`, from the table; `flush` compares the
 * two, sends only the differences to `OneSQL` as one transaction and then brings `dataLast_` up to
 * date. The action methods build statements for other tables and do not touch `data`. Other calls
 * are passed on to `OneSQL`, which also holds the rows of the last query until `fetchRow` takes
 * them.
 */
#include "save/MySqlLite.h"

#include "save/OneSQL.h"
#include "save/ValueCodec.h"

namespace save {
namespace {

using Connection = OneSQL::Connection;

/// Single values compare as numbers unless both are texts, since a number comes back from the table as a text.
bool looselyEqual(const Value& saved, const Value& live) {
    // A live 5 comes back from the table as the text "5" and still compares equal, so it is not
    // written again. Two texts must match exactly: "5" and "05" differ.
    const bool bothTexts = saved.get<std::string>() && live.get<std::string>();
    if (bothTexts || saved.isArray() || live.isArray() || saved.isNothing() || live.isNothing())
        return saved == live;
    const auto number = saved.asNumber();
    // Without a number on the saved side the two count as different, even if the live side has
    // none either.
    return number && number == live.asNumber();
}

/// What stands for a column's value in a statement. A value to bind is added to `params`.
std::string placeholder(const SqlColumns::mapped_type& content, SqlParams& params) {
    // A moment has to stand in the SQL itself, because SQLite stores a bound text as it is and
    // does not evaluate it.
    if (const auto* moment = std::get_if<SqlMoment>(&content))
        return *moment == SqlMoment::LocalDateTime ? "datetime('now', 'localtime')" : "strftime('%s', 'now')";
    // Values must be added in the order of their question marks.
    params.push_back(std::get<Value>(content));
    return "?";
}

void addItem(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
}

std::string whereClause(const std::string& condition) {
    return condition.empty() ? "" : " WHERE " + condition;
}

void writeOne(OneSQL& oneSQL, const OneSQL::Statement& statement) {
    oneSQL.write({&statement, 1});
}

} // namespace

// `oneSQL_` opens the files before the table is created. If that failed, the store is off, the
// calls below do nothing and `data` stays empty.
MySqlLite::MySqlLite(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings,
                     const StoreOptions& options)
    : oneSQL_(std::make_unique<OneSQL>(platform, root, settings, options)),
      table_(quoteName("etc_data_" + settings.appPrefix)) {
    execute("CREATE TABLE IF NOT EXISTS " + table_ +
            " (key TEXT NOT NULL PRIMARY KEY ASC, value TEXT, type TEXT)");
    load();
}

// Defined here because `OneSQL` is only declared in the header, and `unique_ptr` needs the full
// type to delete it.
MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
    selectAction("SELECT key, value, type FROM " + table_);
    // A row that does not decode is left out of both maps and stays in the table until its key is
    // set again.
    while (auto row = fetchRow())
        if (Value value = decode((*row)["value"].toText(), (*row)["type"].toText()); !value.isNothing())
            data[(*row)["key"].toText()] = std::move(value);
    // With equal maps, a flush right after loading writes nothing.
    dataLast_ = data;
}

// Unlike `data[key]`, this adds no entry for an absent key. The reference is to the live value, so
// a later write to the key shows through it.
const Value& MySqlLite::get(std::string_view key) const {
    static const Value NOTHING;
    const auto found = data.find(key);
    return found == data.end() ? NOTHING : found->second;
}

void MySqlLite::flush() {
    if (isOff())
        return;
    std::vector<OneSQL::Statement> statements;
    std::vector<const ValueMap::value_type*> changed;
    std::string refused;

    for (auto& entry : data) {
        auto& [key, value] = entry;
        const auto saved = dataLast_.find(key);
        const bool known = saved != dataLast_.end();
        // A key that `dataLast_` lacks goes on to be written without a comparison.
        if (known && looselyEqual(saved->second, value))
            continue;

        // After the commit `dataLast_` holds nothing for this key too, so the next flush does not
        // repeat the deletion.
        if (value.isNothing()) {
            statements.push_back({"DELETE FROM " + table_ + " WHERE key = :key", {key}});
        } else if (const auto encoded = encode(value)) {
            // One statement serves a new key, a changed one and a row that could not be read.
            statements.push_back({"INSERT INTO " + table_ +
                                      " (key, value, type) VALUES (:key, :value, :type)"
                                      " ON CONFLICT (key) DO UPDATE SET value = :value, type = :type",
                                  {key, encoded->text, encoded->type}});
        } else {
            // Left as it is, the value would make every later flush fail too.
            value = known ? saved->second : Value();
            // The key is noted instead of throwing here, which would leave the other changes
            // unwritten.
            addItem(refused, key);
            continue;
        }
        // The pointers stay valid because no entry is added to or removed from `data` before they
        // are used.
        changed.push_back(&entry);
    }

    // With no statements there is no transaction, and the backup is not marked as due. `dataLast_`
    // follows only after a commit, so it does not claim what the table lacks.
    if (!statements.empty() && oneSQL_->write(statements))
        for (const auto* entry : changed)
            dataLast_[entry->first] = entry->second;
    if (!refused.empty())
        throw std::invalid_argument(
            "A saved list cannot hold a line feed, a tab, a third level or a single value beside lists: " +
            refused);
}

void MySqlLite::backupEXE() {
    oneSQL_->backupEXE();
}

bool MySqlLite::isOff() const {
    return oneSQL_->isOff();
}

std::uint64_t MySqlLite::getDBSize() const {
    return oneSQL_->getDBSize();
}

std::uint64_t MySqlLite::getSpaceSIze() const {
    return oneSQL_->getSpaceSIze();
}

const platform::Path& MySqlLite::getUserDB_PATH() const {
    return oneSQL_->dbFile();
}

const platform::Path& MySqlLite::getbackupDB_PATH() const {
    return oneSQL_->dbFileBackup();
}

const platform::Path& MySqlLite::getMsterDB_PATH() const {
    return oneSQL_->dbMster();
}

void MySqlLite::_open() {
    oneSQL_->_open();
}

void MySqlLite::_close() {
    oneSQL_->_close();
}

void MySqlLite::execute(const std::string& sql, const SqlParams& param) {
    oneSQL_->execute_in(Connection::Write, {sql, param});
}

// The new rows replace those of the previous query, so fetch those first.
void MySqlLite::selectAction(const std::string& sql, const SqlParams& param) {
    oneSQL_->execute_in(Connection::Read, {sql, param});
}

void MySqlLite::selectActionMaster(const std::string& sql, const SqlParams& param) {
    oneSQL_->execute_in(Connection::Master, {sql, param});
}

std::optional<SqlRow> MySqlLite::fetchRow() {
    return oneSQL_->fetchRow();
}

int MySqlLite::getResultLength() const {
    return oneSQL_->getResultLength();
}

void MySqlLite::insertAction(const std::string& table, const SqlColumns& columns) {
    std::string names;
    std::string values;
    SqlParams params;
    // Names and values are gathered in one pass, so they line up. With a text and a moment as
    // columns, the values are one "?" and one SQL function call, and `params` has one entry.
    for (const auto& [name, content] : columns) {
        addItem(names, quoteName(name));
        addItem(values, placeholder(content, params));
    }
    writeOne(*oneSQL_,
             {"INSERT INTO " + quoteName(table) + " (" + names + ") VALUES (" + values + ")", params});
}

void MySqlLite::updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                             const SqlParams& param) {
    std::string assignments;
    SqlParams params;
    for (const auto& [name, content] : columns)
        addItem(assignments, quoteName(name) + " = " + placeholder(content, params));
    // SQLite numbers the question marks from left to right, and WHERE comes after SET. Two bound
    // columns with the condition `id = ?` give the first value, the second value and then the id.
    params.insert(params.end(), param.begin(), param.end());
    writeOne(*oneSQL_, {"UPDATE " + quoteName(table) + " SET " + assignments + whereClause(where), params});
}

// An empty `where` leaves out the clause, so every row goes.
void MySqlLite::deleteAction(const std::string& table, const std::string& where, const SqlParams& param) {
    writeOne(*oneSQL_, {"DELETE FROM " + quoteName(table) + whereClause(where), param});
}

} // namespace save
