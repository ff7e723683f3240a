#pragma once

#include "platform/Signal.h"

#include <map>
#include <string>

namespace platform {
class Platform;
}

namespace script {

/// Reads one UTF-8 file of the install folder's "textfile/", between frames. Every line break becomes a single
/// CR, and spaces and line breaks at both ends go. A file that cannot be read stays empty.
class TextLoader {
public:
    TextLoader(platform::Platform& platform, const std::string& fileName);
    TextLoader(const TextLoader&) = delete;
    TextLoader& operator=(const TextLoader&) = delete;

    /// Empty until the load has completed.
    const std::string& getText() const { return loadText_; }
    bool isLoading() const { return urlLoader_.active(); }
    void clearText() { std::string().swap(loadText_); }

private:
    std::string loadText_;
    platform::Connection urlLoader_;
};

/// The packaged text files that were asked for, by name.
class TextManager {
public:
    explicit TextManager(platform::Platform& platform) : platform_(platform) {}

    /// Starts loading the file, in place of any earlier load of that name.
    void addFile(const std::string& fileName);
    /// Empty until the load has completed, once cleared, and for a name that was never added.
    std::string_view getLoadText(const std::string& fileName) const;
    /// True until the file has been read or has turned out to be unreadable.
    bool isLoading(const std::string& fileName) const {
        const auto loader = textLoaderArr_.find(fileName);
        return loader != textLoaderArr_.end() && loader->second.isLoading();
    }
    void clearAllText();

private:
    platform::Platform& platform_;
    std::map<std::string, TextLoader> textLoaderArr_;
};

} // namespace script
