/*
 * Pins down how values become rows of the save table and what comes back from them. Tests set
 * `data`, call `flush`, and then look either at the raw row, at counters kept by SQLite, or at the
 * values after a restart, which forces a read from the file. Together they fix the text form of
 * the types, the cost of a flush, the refusal of lists that the text form cannot carry, and the
 * quoting done by the SQL builders. The last test copies a database into an install folder and
 * starts a second rig on it.
 */
#include "support/StoreRig.h"

#include <cmath>

namespace save {
namespace {

using List = Value::List;

class Store : public testing::Test, public support::StoreRig {
protected:
    /// "type:value" of a key's row, as the table holds it.
    std::string stored(const std::string& key) {
        // Asks the table itself, so changes in `data` that are not yet flushed do not show.
        so->selectAction("SELECT type || ':' || value AS row FROM etc_data_pomr WHERE key = ?", {key});
        const auto row = so->fetchRow();
        return row ? row->at("row").toText() : "no row";
    }

    int rowsWritten() {
        // `total_changes()` counts since the connection was opened, so a restart sets it back to
        // zero.
        so->execute("SELECT total_changes() AS count");
        return so->fetchRow()->at("count").toInt();
    }

    /// SQLite counts a file's transactions in its header, big-endian.
    int transactions() {
        // The counter fills bytes 24 to 27, so this is its lowest byte, enough for differences of
        // 0 or 1. SQLite need not raise it for each transaction in WAL mode, so the tests rest on
        // a rollback journal.
        constexpr std::size_t LOW_BYTE = 27;
        return platform.files().read(so->getUserDB_PATH())->at(LOW_BYTE);
    }
};

TEST_F(Store, EveryTypeCodeHasItsTextAndReadsBack) {
    // List elements end in a newline. In tables a cell ends in a tab and a row in a newline, so
    // `{{1, -2}, {}}` gives `1\t-2\t\n\n`. Some values lose their identity: single numbers return
    // as text, NaN as 0, and "undefined" as an empty text.
    const struct {
        Value value;
        std::string row;
        std::optional<Value> readBack = {}; // Where it differs.
    } cases[] = {
        {true, "P:true"},
        {5, "P:5", "5"},
        {-0.25, "P:-0.25", "-0.25"},
        {std::int64_t{17'000'000'000}, "P:17000000000", "17000000000"},
        {"俺\n'\t#now#", "P:俺\n'\t#now#"},
        {List{1, false, "a", {}}, "A:1\nfalse\na\nnull\n", List{"1", false, "a", "null"}},
        {List{List{true, "b"}, List{}}, "AA:true\tb\t\n\n"},
        {std::vector<std::int32_t>{INT32_MIN, 0, 7}, "VI:-2147483648\n0\n7\n"},
        {std::vector<std::uint32_t>{UINT32_MAX}, "VUI:4294967295\n"},
        {std::vector{0.1, 3.0, 1e-9}, "VN:0.1\n3\n0.000000001\n"},
        {std::vector{std::nan(""), 1.5}, "VN:\n1.5\n", std::vector{0.0, 1.5}},
        {std::vector<ListText>{"あ", "", std::nullopt}, "VS:あ\n\nnull\n"},
        {std::vector<ListText>{"undefined"}, "VS:\n", std::vector<ListText>{""}},
        {std::vector{true, false}, "VB:true\nfalse\n"},
        {std::vector<bool>{}, "VB:"},
        {Table<std::int32_t>{{1, -2}, {}}, "VVI:1\t-2\t\n\n"},
        {Table<std::uint32_t>{{3'000'000'000, 1}}, "VVUI:3000000000\t1\t\n"},
        {Table<double>{{2.5}, {4}}, "VVN:2.5\t\n4\t\n"},
        {Table<ListText>{{}, {"1_2_01", std::nullopt}}, "VVS:\n1_2_01\tnull\t\n"},
        {Table<bool>{{true}, {false, true}}, "VVB:true\t\nfalse\ttrue\t\n"},
    };
    for (const auto& each : cases) {
        so->data["key"] = each.value;
        so->flush();
        restart();
        EXPECT_EQ(stored("key"), each.row);
        EXPECT_TRUE(so->get("key") == each.readBack.value_or(each.value)) << each.row;
    }
}

TEST_F(Store, OneChangedKeyCostsOneRowInOneTransaction) {
    progress->initData();
    // Starts from values as the table gives them back, with no changes waiting and the row count
    // at zero.
    restart();
    const int before = transactions();

    so->data["nTicketCount"] = 5; // The table gave the text "5".
    so->flush();
    EXPECT_EQ(transactions(), before);

    (*so->data["endingList"].get<Table<bool>>())[3][7] = true;
    // One cell was changed inside the table without assigning the key anew, and the flush must
    // still find it. The second flush must see nothing left to do.
    so->flush();
    so->flush();
    EXPECT_EQ(transactions(), before + 1);
    EXPECT_EQ(rowsWritten(), 1);
}

TEST_F(Store, AKeySetToNothingLosesItsRowOnceAndMayComeBackAsZero) {
    so->data["op"] = 1;
    so->flush();
    so->data["op"] = Value();
    so->flush();
    EXPECT_EQ(stored("op"), "no row");

    // The row is already gone, so deleting it again would cost a needless transaction.
    const int before = transactions();
    so->flush();
    EXPECT_EQ(transactions(), before);

    // Zero is a value and gets a row, unlike nothing.
    so->data["op"] = 0;
    so->flush();
    EXPECT_EQ(stored("op"), "P:0");
}

TEST_F(Store, AListThatWouldReadBackDifferentlyIsRefusedAndTheRestIsSaved) {
    const Value good = std::vector<ListText>{"good"};
    so->data["list"] = good;
    so->flush();

    // Counts up so that `other` differs in each round and has to be written beside the refused
    // list.
    int other = 0;
    // Newlines and tabs inside a text would be taken for separators, and the text form has no
    // place for a third level or for lists mixed with single values.
    for (const Value& bad :
         {Value(std::vector<ListText>{"a\nb"}), Value(Table<ListText>{{}, {"a\tb"}}), Value(List{"a\tb"}),
          Value(List{List{2, List{3, 4}}}), Value(List{List{1}, 3}), Value(List{Value(), List{}})}) {
        so->data["list"] = bad;
        so->data["other"] = ++other;
        // The first flush reports the list and the second stays quiet, so a refused value does not
        // raise the same error again. After the restart the last good list is back.
        EXPECT_THROW(so->flush(), std::invalid_argument);
        EXPECT_NO_THROW(so->flush());
        restart();
        EXPECT_TRUE(so->get("list") == good);
        EXPECT_EQ(so->getInt("other"), other);
    }
}

TEST_F(Store, BuildersBindEveryTextAndQuoteEveryName) {
    const std::string table = "my \"notes\"";
    so->execute(R"(CREATE TABLE "my ""notes""" ("order" INTEGER, body TEXT, at INTEGER))");
    so->insertAction(table, {{"order", 1}, {"body", "#1 + 1#"}, {"at", so->getTime()}});
    so->insertAction(table, {{"order", 2}, {"body", "'); DROP TABLE x; --"}});
    so->insertAction(table, {{"order", 3}});
    // The builder quotes the column names it is given, but the condition is the caller's own SQL,
    // so `order` is quoted by hand there. Row 3 becomes row 9, and the deletion below takes row 2,
    // which leaves two rows.
    so->updateAction(table, {{"body", so->getNow()}, {"order", 9}}, "\"order\" = ?", {3});
    so->deleteAction(table, "body LIKE ?", {"%DROP%"});

    so->selectAction(R"(SELECT * FROM "my ""notes""" ORDER BY "order")");
    ASSERT_EQ(so->getResultLength(), 2);
    const SqlRow first = *so->fetchRow();
    EXPECT_EQ(first.at("body").toText(), "#1 + 1#");
    EXPECT_GT(first.at("at").toInt64(), 1'000'000'000);
    // The time itself varies, so only the length of its format is compared.
    EXPECT_EQ(so->fetchRow()->at("body").toText().size(), std::string("2024-04-10 12:00:00").size());
    EXPECT_FALSE(so->fetchRow());
}

TEST_F(Store, MasterTablesAreCopiedWithTheirIndexes) {
    so->execute("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)");
    // Odd case and spacing, so that copying cannot depend on one way of writing the statement.
    so->execute("create  unique index by_name ON items (name)");

    const platform::TemporaryFolder install;
    platform.files().copy(so->getUserDB_PATH(), install.path() / "pomrDB_Master.db");
    StoreRig other({.installDir = install.path()});
    other.restart({.copyTables = {"items"}});
    // The second start finds the table and index already there and must cope with that.
    other.restart({.copyTables = {"items"}});
    other.so->selectAction("SELECT name FROM sqlite_master WHERE tbl_name = 'items'");
    // The table and its one index. An `INTEGER PRIMARY KEY` adds no index of its own.
    EXPECT_EQ(other.so->getResultLength(), 2);
}

} // namespace
} // namespace save
