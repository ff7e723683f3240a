#pragma once

#include <curl/curl.h>

#include <memory>

namespace platform {

/// libcurl with one multi handle, opened while the game runs. Linked in the usual way, it and the two dozen
/// libraries that it needs would add some 10 ms to every launch, and most launches have no server.
class CurlLibrary {
    void* handle_; ///< First, since the functions below are looked up in it.
    bool complete_ = true;

public:
    /// Null if the library is missing or will not start.
    static std::unique_ptr<CurlLibrary> open();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary();

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name being declared.
#define CURL_FUNCTION(name)                                                                                    \
    const decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))
    // NOLINTEND(bugprone-macro-parentheses)
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(global_cleanup);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION

    CURLM* multi = nullptr;

private:
    explicit CurlLibrary(void* handle) : handle_(handle) {}
    void* find(const char* name);
};

} // namespace platform
