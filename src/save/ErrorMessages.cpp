/*
 * Puts together the HTML texts for failures of space, reading, writing and SQL. The two reading
 * errors share `readFailed`, which gives the code and the first two steps; the one for save data
 * can add a third. The functions only build strings and take all changing facts, such as free
 * bytes or the backup's date, as arguments.
 */
#include "save/ErrorMessages.h"

#include "display/Html.h"
#include "save/Database.h"
#include "toolkit/MyUtil.h"

namespace save::message {
namespace {

// `text` goes in as markup, so it may hold line breaks of its own and must already be valid HTML.
std::string step(const std::string& number, const std::string& text) {
    return "<br> <font color=\"#D02F72\">【手順その" + number + "】</font><br>" + text + "<br>";
}

/// What failed, and the two things to try first. `gap` stands between the code and the words.
std::string readFailed(int code, const std::string& gap, const std::string& what) {
    return "<br> エラーコード：" + std::to_string(code) + gap + what +
           "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>" +
           step("１", "アプリを再起動してください。") +
           step("２", "アプリを再起動してもこのエラーが発生する場合は、<br>"
                      "端末の電源を再起動し、アプリを起動してください。");
}

std::string spaceLeft(std::uint64_t freeBytes) {
    return "<br>残容量：" + toolkit::MyUtil::numberFormat(static_cast<std::int64_t>(freeBytes)) + " byte";
}

// The numbers are not padded: 9:05:00 on 10 April 2024 reads 2024年4月10日 9時5分0秒.
std::string dateToString(const platform::LocalTime& time) {
    using std::to_string;
    return to_string(time.year) + "年" + to_string(time.month) + "月" + to_string(time.day) + "日 " +
           to_string(time.hour) + "時" + to_string(time.minute) + "分" + to_string(time.second) + "秒";
}

} // namespace

std::string noSpace(std::uint64_t freeBytes) {
    // The 50MB is fixed text; only the free space is filled in.
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string masterUnreadable(int code) {
    return readFailed(code, "　", "マスターデータ");
}

std::string saveUnreadable(int code, const std::optional<platform::LocalTime>& backupDate) {
    std::string firstSteps = readFailed(code, "　\t", "セーブデータ");
    // Without a backup there is nothing to offer, so the message ends after the restart steps.
    if (!backupDate)
        return firstSteps;
    return firstSteps +
           step("3", "端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>"
                     "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
                         dateToString(*backupDate) + "】 までのデータになります。以降のデータは消失します。") +
           "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string writeFailed(std::uint64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

std::string sqlFailed(const SqlError& error) {
    // SQLite's description can quote parts of a statement, so it is escaped to keep signs such as
    // < from being read as markup.
    return "SQLエラー<br>-------------------<br><br>" + std::to_string(error.code()) + "<br>" +
           display::escapeHtml(error.message()) + "<br>" + display::escapeHtml(error.what());
}

} // namespace save::message
