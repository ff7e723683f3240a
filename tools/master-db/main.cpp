// Writes the master database that the game ships with. The game only checks that it is there and sound, so it
// holds nothing but a version number.

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make-master-db FILE\n", stderr);
        return 2;
    }
    std::remove(argv[1]);
    sqlite3* database = nullptr;
    const bool made = sqlite3_open(argv[1], &database) == SQLITE_OK &&
                      sqlite3_exec(database, "PRAGMA user_version = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!made)
        std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(database));
    sqlite3_close(database);
    return made ? 0 : 1;
}
