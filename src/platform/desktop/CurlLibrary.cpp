#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

namespace platform {

std::unique_ptr<CurlLibrary> CurlLibrary::open() {
    // It is never closed: the thread of an abandoned name lookup may still be running its code.
    void* handle = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!handle)
        return nullptr;
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary(handle));
    if (curl->complete_ && curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        curl->multi = curl->multi_init();
    return curl->multi ? std::move(curl) : nullptr;
}

CurlLibrary::~CurlLibrary() {
    if (!multi)
        return;
    multi_cleanup(multi);
    global_cleanup();
}

void* CurlLibrary::find(const char* name) {
    void* function = dlsym(handle_, name);
    complete_ = complete_ && function;
    return function;
}

} // namespace platform
