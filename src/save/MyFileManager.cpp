/*
 * Translates between the player's typed progress and the loose values of the key-value store
 * `so_`. Constant key objects hold a name, a default and limits, and the public methods hand the
 * store to them or to small helpers for values of other shapes. Reading can itself change
 * `so_.data`, since a missing or misshapen value is put right in memory, and that change waits for
 * the next flush. Setters change `data` and then flush, while the init methods for single keys
 * leave the flush to their caller; `initData` and `setLoginBonus` rely on this to write several
 * keys together.
 */
#include "save/MyFileManager.h"

#include "platform/Clock.h"
#include "save/MySqlLite.h"

#include <algorithm>
#include <limits>

namespace save {
namespace {

// Each kind of key knows its name and its default, and brings what the store holds into shape on every use.

struct NumberKey {
    const char* name;
    // Stored without clamping, so it belongs within the limits below.
    int initial;
    // Both limits are inclusive, and `least` must not exceed `most`, or `std::clamp` is undefined.
    int most;
    int least = 0;

    void init(MySqlLite& so) const { so.data[name] = initial; }

    // A value that is missing, empty or not a number is replaced in `data` by the default. A
    // number outside the limits is clamped in the result only: a stored 20 for `lastStageNo` reads
    // as 14, while `data` keeps 20 until the next `set`.
    int get(MySqlLite& so) const {
        const Value& value = so.get(name);
        if (value.isNothing() || value == "" || !value.asNumber())
            init(so);
        return std::clamp(so.getInt(name), least, most);
    }

    // Takes 64 bits so that a sum beyond the range of int arrives whole and is clamped instead of
    // overflowing.
    void set(MySqlLite& so, std::int64_t number) const {
        so.data[name] = std::clamp<std::int64_t>(number, least, most);
        so.flush();
    }

    // With `nTicketCount` limited to 0 to 5, 3 + 5 gives 8 and is stored as 5, and 3 - 4 gives -1
    // and is stored as 0.
    void add(MySqlLite& so, std::int64_t amount) const { set(so, get(so) + amount); }
};

bool inRange(int index, int size) {
    return index >= 0 && index < size;
}

/// The key's list, at least `size` long.
template <class Element>
std::vector<Element>& listOf(MySqlLite& so, const char* name, int size) {
    // This refers into the store itself, so writing through the returned list changes the live
    // value. An absent key gets its entry here.
    Value& value = so.data[name];
    if (!value.get<std::vector<Element>>())
        value = std::vector<Element>();
    auto& list = *value.get<std::vector<Element>>();
    // Only grows the list: a longer one keeps its extra elements, and new ones start as false,
    // zero or empty.
    list.resize(std::max<std::size_t>(list.size(), size));
    return list;
}

/// A flag for each stage.
struct FlagsKey {
    const char* name;
    static constexpr int SIZE = MyFileManager::STAGE_SLOTS;

    void init(MySqlLite& so) const { so.data[name] = std::vector<bool>(SIZE); }
    bool get(MySqlLite& so, int index) const {
        // The range is tested first, so an index outside it neither reaches the list nor creates
        // the key.
        return inRange(index, SIZE) && listOf<bool>(so, name, SIZE)[index];
    }

    void set(MySqlLite& so, int index, bool flag) const {
        if (inRange(index, SIZE))
            listOf<bool>(so, name, SIZE)[index] = flag;
        // Runs even when the index was refused, and then writes out whatever else is pending in
        // `data`.
        so.flush();
    }
};

// A flag for each pair of row and column, stored as a list of lists.
struct FlagTableKey {
    const char* name;
    int rows;
    int columns;

    void init(MySqlLite& so) const { so.data[name] = Table<bool>(rows, std::vector<bool>(columns)); }

    // Brings the outer list and then each row up to size, so that a pair that passes `holds` can
    // be indexed. For `endingList`, a stored table of 3 rows of 10 becomes 15 rows of 40 with the
    // old flags kept.
    Table<bool>& table(MySqlLite& so) const {
        auto& flags = listOf<std::vector<bool>>(so, name, rows);
        for (auto& row : flags)
            row.resize(std::max<std::size_t>(row.size(), columns));
        return flags;
    }

    bool holds(int row, int column) const { return inRange(row, rows) && inRange(column, columns); }
    bool get(MySqlLite& so, int row, int column) const { return holds(row, column) && table(so)[row][column]; }

    void set(MySqlLite& so, int row, int column, bool flag) const {
        if (holds(row, column))
            table(so)[row][column] = flag;
        so.flush();
    }
};

constexpr int LAST_STAGE = MyFileManager::STAGE_SLOTS - 1;
constexpr int LAST_DAY = 31;

// The lower limit of 1 makes a stored 0 read as stage 1.
constexpr NumberKey LAST_STAGE_NO{"lastStageNo", 1, LAST_STAGE, 1};
constexpr NumberKey NEW_STAGE_ANIME{"needNewStageAnime", 0, LAST_STAGE};
constexpr NumberKey NEW_RELEASE_ANIME{"needNewReleaseAnime", 0, LAST_STAGE};
// A new game starts with the full count, which is also the limit.
constexpr NumberKey N_TICKETS{"nTicketCount", MyFileManager::MAX_TICKETS, MyFileManager::MAX_TICKETS};
constexpr NumberKey SP_TICKETS{"spTicketCount", 0, std::numeric_limits<int>::max()};
constexpr FlagsKey SECRET_CLEARS{"secretClears"};
constexpr FlagsKey NORMAL_CLEARS{"NormalClears"};
constexpr FlagTableKey ENDINGS{"endingList", MyFileManager::STAGE_SLOTS, MyFileManager::ENDING_SLOTS};
constexpr FlagTableKey KI_MARKS{"kiMarkFlg", MyFileManager::ESCAPE_SLOTS, MyFileManager::SPOT_SLOTS};

constexpr const char* STAGES_STATUS = "stagesStatus";
constexpr int STATUS_SLOTS = 99;
constexpr const char* ALREADY_READ = "alreadyRead";
constexpr int READ_SLOTS = 20;
constexpr const char* PLAYER_NAME = "playerName";
constexpr const char* DEFAULT_NAME = "俺";
constexpr const char* SHOWED_VIDEO_POP = "haveShowedVideoPop";
constexpr const char* HIDDEN_STAGE = "hiddenStageFlg";

// A function and not a constant, because the default is the current day. A store without a date
// therefore reads as today, and `getCanLoginBonus` then answers false.
constexpr NumberKey lastLoginDate(int today) {
    return {"lastLoginDate", today, LAST_DAY};
}

/// The first stage is open whatever the store says: without it there would be no way into the game.
std::vector<std::int32_t>& statuses(MySqlLite& so) {
    auto& list = listOf<std::int32_t>(so, STAGES_STATUS, STATUS_SLOTS);
    // The raised entry goes back into `data`, so the next flush saves it.
    list[1] = std::max(list[1], static_cast<int>(StageStatus::YET_ENTER));
    return list;
}

// One list of talk names for each stage number; only the outer list has a least size.
Table<ListText>& alreadyRead(MySqlLite& so) {
    return listOf<std::vector<ListText>>(so, ALREADY_READ, READ_SLOTS);
}

void writeThrough(MySqlLite& so, const char* name, Value value) {
    so.data[name] = std::move(value);
    so.flush();
}

} // namespace

// Keeps references, so the store and the clock must outlive this object.
MyFileManager::MyFileManager(MySqlLite& so, const platform::Clock& clock) : so_(so), clock_(clock) {}

// The defaults go into memory first and the one flush at the end writes them in a single
// transaction. `kiMarkFlg` and `hiddenStageFlg` are not reset here and keep their values.
void MyFileManager::initData() {
    initStagesStatus();
    initSecretClears();
    initNormalClears();
    initLastStageNo();
    initPlayerName();
    initAlreadyRead();
    initEndingList();
    initNeedNewStageAnime();
    initNeedNewReleaseAnime();
    initHaveShowedVideoPop();
    initNTicketCount();
    initLastLoginDate();
    initSPTicketCount();
    so_.flush();
}

StageStatus MyFileManager::getStagesStatus(int stageNo) {
    return inRange(stageNo, STATUS_SLOTS) ? StageStatus{statuses(so_)[stageNo]} : StageStatus::NOT_ENTER;
}

void MyFileManager::setStagesStatus(int stageNo, StageStatus stageStatus) {
    // An equal or lower status is dropped without a flush, so repeating an early step cannot take
    // progress back. This rests on the order of the values in `StageStatus`.
    if (!inRange(stageNo, STATUS_SLOTS) || stageStatus <= getStagesStatus(stageNo))
        return;
    statuses(so_)[stageNo] = static_cast<int>(stageStatus);
    so_.flush();
}

bool MyFileManager::getSecretClears(int stageNo) {
    return SECRET_CLEARS.get(so_, stageNo);
}

void MyFileManager::setSecretClears(int stageNo, bool value) {
    SECRET_CLEARS.set(so_, stageNo, value);
}

bool MyFileManager::getNormalClears(int stageNo) {
    return NORMAL_CLEARS.get(so_, stageNo);
}

void MyFileManager::setNormalClears(int stageNo, bool value) {
    NORMAL_CLEARS.set(so_, stageNo, value);
}

int MyFileManager::getLastStageNo() {
    return LAST_STAGE_NO.get(so_);
}

void MyFileManager::setLastStageNo(int value) {
    LAST_STAGE_NO.set(so_, value);
}

// A name that reads as empty is replaced by the default in `data` and then read again.
std::string MyFileManager::getPlayerName() {
    if (so_.get(PLAYER_NAME).toText().empty())
        initPlayerName();
    return so_.get(PLAYER_NAME).toText();
}

void MyFileManager::setPlayerName(const std::string& name) {
    writeThrough(so_, PLAYER_NAME, name.empty() ? DEFAULT_NAME : name);
}

bool MyFileManager::getAlreadyRead(int stageNo, const std::string& talkName) {
    return inRange(stageNo, READ_SLOTS) &&
           std::ranges::count(alreadyRead(so_)[stageNo], ListText(talkName)) > 0;
}

// The name is appended only if it is not there yet, so repeating a talk does not lengthen the
// list. A name with a line feed or a tab cannot be stored: the flush takes the list back to its
// saved state and throws `std::invalid_argument`.
void MyFileManager::setAlreadyRead(int stageNo, const std::string& talkName) {
    if (inRange(stageNo, READ_SLOTS) && !getAlreadyRead(stageNo, talkName))
        alreadyRead(so_)[stageNo].emplace_back(talkName);
    so_.flush();
}

bool MyFileManager::getEndStatus(int stageNo, int endNo) {
    return ENDINGS.get(so_, stageNo, endNo);
}

std::vector<bool> MyFileManager::getEndStatusList(int stageNo) {
    // Column 0 exists in each row, so this tests the stage alone. The result is a copy, and
    // changing it leaves the store as it is.
    return ENDINGS.holds(stageNo, 0) ? ENDINGS.table(so_)[stageNo] : std::vector<bool>(ENDING_SLOTS);
}

// Only sets a flag; `initEndingList` clears them all.
void MyFileManager::setEndstatus(int stageNo, int endNo) {
    ENDINGS.set(so_, stageNo, endNo, true);
}

int MyFileManager::getNeedNewStageAnime() {
    return NEW_STAGE_ANIME.get(so_);
}

void MyFileManager::setNeedNewStageAnime(int stageNo) {
    NEW_STAGE_ANIME.set(so_, stageNo);
}

int MyFileManager::getNeedNewReleaseAnime() {
    return NEW_RELEASE_ANIME.get(so_);
}

void MyFileManager::setNeedNewReleaseAnime(int stageNo) {
    NEW_RELEASE_ANIME.set(so_, stageNo);
}

bool MyFileManager::getHaveShowedVideoPop() {
    // `getInt` gives 0 for an absent key, which reads as false without a default being stored.
    return so_.getInt(SHOWED_VIDEO_POP) != 0;
}

void MyFileManager::setHaveShowedVideoPop(bool value) {
    writeThrough(so_, SHOWED_VIDEO_POP, value);
}

int MyFileManager::getNTicketCount() {
    return N_TICKETS.get(so_);
}

void MyFileManager::increaseNTicketCount(int value) {
    N_TICKETS.add(so_, value);
}

void MyFileManager::decreaseNTicketCount(int value) {
    // Widened before the sign is turned, because the smallest int has no positive counterpart.
    N_TICKETS.add(so_, -std::int64_t{value});
}

int MyFileManager::getSPTicketCount() {
    return SP_TICKETS.get(so_);
}

void MyFileManager::increaseSPTicketCount(int value) {
    SP_TICKETS.add(so_, value);
}

void MyFileManager::decreaseSPTicketCount(int value) {
    SP_TICKETS.add(so_, -std::int64_t{value});
}

int MyFileManager::today() const {
    return clock_.localTime(clock_.wallSeconds()).day;
}

bool MyFileManager::getCanLoginBonus() {
    // Read once, so that the default and the comparison cannot fall on either side of midnight.
    const int day = today();
    return lastLoginDate(day).get(so_) != day;
}

// `initLastLoginDate` puts today into memory, and the ticket change then flushes it along with the
// count. Adding `MAX_TICKETS` fills up from any count: 2 + 5 is 7, clamped to 5.
void MyFileManager::setLoginBonus() {
    // One flush for both, so that a kill cannot note the day and lose the tickets.
    initLastLoginDate();
    increaseNTicketCount(MAX_TICKETS);
}

bool MyFileManager::getKiMarkFlg(int escapeNo, int setNo) {
    return KI_MARKS.get(so_, escapeNo, setNo);
}

void MyFileManager::setKiMarkFlg(int escapeNo, int setNo, bool flg) {
    KI_MARKS.set(so_, escapeNo, setNo, flg);
}

bool MyFileManager::getHiddenStageFlg() {
    // An absent flag is put into `data` as false, so the next flush gives it a row.
    if (so_.get(HIDDEN_STAGE).isNothing())
        initHiddenStageFlg();
    return so_.getInt(HIDDEN_STAGE) != 0;
}

void MyFileManager::setHiddenStageFlg(bool flg) {
    writeThrough(so_, HIDDEN_STAGE, flg);
}

// Setting the key to nothing drops the old list; `statuses` then builds 99 zeros and opens stage
// 1. No flush falls between the two, so the row is not deleted on the way.
void MyFileManager::initStagesStatus() {
    so_.data[STAGES_STATUS] = Value();
    statuses(so_);
}

void MyFileManager::initSecretClears() {
    SECRET_CLEARS.init(so_);
}

void MyFileManager::initNormalClears() {
    NORMAL_CLEARS.init(so_);
}

void MyFileManager::initLastStageNo() {
    LAST_STAGE_NO.init(so_);
}

void MyFileManager::initPlayerName() {
    so_.data[PLAYER_NAME] = DEFAULT_NAME;
}

void MyFileManager::initAlreadyRead() {
    so_.data[ALREADY_READ] = Table<ListText>(READ_SLOTS);
}

void MyFileManager::initEndingList() {
    ENDINGS.init(so_);
}

void MyFileManager::initNeedNewStageAnime() {
    NEW_STAGE_ANIME.init(so_);
}

void MyFileManager::initNeedNewReleaseAnime() {
    NEW_RELEASE_ANIME.init(so_);
}

void MyFileManager::initHaveShowedVideoPop() {
    so_.data[SHOWED_VIDEO_POP] = false;
}

void MyFileManager::initNTicketCount() {
    N_TICKETS.init(so_);
}

void MyFileManager::initLastLoginDate() {
    lastLoginDate(today()).init(so_);
}

void MyFileManager::initSPTicketCount() {
    SP_TICKETS.init(so_);
}

void MyFileManager::initKiMarkStageFlg() {
    KI_MARKS.init(so_);
}

void MyFileManager::initHiddenStageFlg() {
    so_.data[HIDDEN_STAGE] = false;
}

} // namespace save
