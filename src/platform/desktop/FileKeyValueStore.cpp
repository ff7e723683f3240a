/*
 * Maps a key to a text file and leaves the reading and writing to the Files object it was given.
 */
#include "platform/desktop/FileKeyValueStore.h"

#include <cctype>

namespace platform {

std::optional<std::string> FileKeyValueStore::get(const std::string& key) const {
    return files_.read(fileOf(key));
}

bool FileKeyValueStore::set(const std::string& key, const std::string& value) {
    return files_.write(fileOf(key), value);
}

Path FileKeyValueStore::fileOf(const std::string& key) const {
    // Escaping keeps a key with dots or slashes from naming a file elsewhere.
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string name;
    for (const unsigned char byte : key) {
        // The range test keeps isalnum to ASCII in any locale. The percent sign is escaped too, so
        // "a.b" becomes "a%2Eb" while "a%2Eb" becomes "a%252Eb".
        if (byte < 0x80 && (std::isalnum(byte) || byte == '_'))
            name += static_cast<char>(byte);
        else
            name += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return files_.storageDir() / "values" / (name + ".txt");
}

} // namespace platform
