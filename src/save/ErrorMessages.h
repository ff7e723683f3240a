#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace save {

class SqlError;

/// What the error panel says, as HTML.
namespace message {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* RESTORE_BUTTON = "バックアップデータを使う";
inline constexpr const char* RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* NOT_RESTORED = "バックアップデータから復旧できませんでした。";

std::string noSpace(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
/// With the date of a backup, the steps end with the offer to restore it.
std::string saveUnreadable(int code, const std::optional<platform::LocalTime>& backupDate);
std::string writeFailed(std::uint64_t freeBytes);
std::string sqlFailed(const SqlError& error);

} // namespace message
} // namespace save
