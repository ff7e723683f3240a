/*
 * Checks file access, stored values and the storage lock in the storage folder of a headless
 * platform. Failures come back as false or empty answers, except for the lock, which throws.
 */
#include "platform/desktop/StorageLock.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

struct FilesTest : testing::Test {
    HeadlessPlatform device;
    Files& files = device.files();
    Path storage = files.storageDir();
};

TEST_F(FilesTest, WritesReplacesListsAndRemoves) {
    const Path file = storage / "deep/er/b";
    // The `s` suffix keeps what follows the zero byte. Treating the bytes as a C string or as text
    // with converted line ends would change them.
    const std::string bytes = "ポム\0\r\n"s;
    // Longer than the next text, so that remains of it would show after the replacement.
    ASSERT_TRUE(files.write(file, "a longer text than the next"));
    ASSERT_TRUE(files.write(file, bytes));
    ASSERT_TRUE(files.copy(file, storage / "a"));

    EXPECT_EQ(files.read(storage / "a"), bytes);
    EXPECT_EQ(files.size(file), bytes.size());
    // The list reaches into subfolders and is in path order, not in the order of writing.
    EXPECT_THAT(files.list(storage), ElementsAre(storage / "a", file));
    EXPECT_TRUE(files.remove(file));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(files.remove(file));
    EXPECT_FALSE(files.exists(file));
}

TEST_F(FilesTest, FailuresAreAnsweredAndLeaveWhatWasThere) {
    const Path file = storage / "folder/save";
    const Path missing = storage / "missing";
    ASSERT_TRUE(files.write(file, "old"));

    EXPECT_FALSE(files.write(file / "below a file", "new"));
    EXPECT_FALSE(files.write(storage / "folder", "over a folder"));
    EXPECT_FALSE(files.copy(missing, file));
    EXPECT_FALSE(files.remove(storage / "folder"));
    EXPECT_FALSE(files.read(storage / "folder"));
    EXPECT_FALSE(files.size(missing) || files.modified(missing) || files.freeSpace(missing));
    EXPECT_THAT(files.list(missing), testing::IsEmpty());

    // The refused writes and the failed copy must leave no partial file behind either.
    EXPECT_THAT(files.list(storage), ElementsAre(file));
    EXPECT_EQ(files.read(file), "old");
}

TEST_F(FilesTest, ValuesLastToTheNextLaunchAndStayInTheirFolder) {
    // Used directly as file names, these would be empty, leave the folder or name the folder
    // itself. "%2E" must also stay distinct from an escaped ".".
    const std::string keys[] = {"plain", "", "../../escape", "%2E", "."};
    for (const std::string& key : keys)
        ASSERT_TRUE(device.keyValues().set(key, key + "\n=value"));
    device.files().failWrites = true;
    EXPECT_FALSE(device.keyValues().set("plain", "lost"));

    // A second platform on the same folder plays the next launch.
    HeadlessPlatform nextLaunch({.storageDir = storage});
    for (const std::string& key : keys)
        EXPECT_EQ(nextLaunch.keyValues().get(key), key + "\n=value");
    EXPECT_EQ(nextLaunch.keyValues().get("other"), std::nullopt);
    EXPECT_EQ(files.list(storage / "values").size(), std::size(keys));
}

TEST_F(FilesTest, OneCopyAtATimeHoldsAStorageFolder) {
    const Path folder = storage / "new";
    {
        const StorageLock first(folder);
        EXPECT_THAT([&] { StorageLock second(folder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        // The lock has made the folder, but puts no file of its own inside it.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    EXPECT_NO_THROW(StorageLock{folder});
}

} // namespace
