// libcurl is loaded when the first transfer needs it, not at start: the offline game and its
// first screens never reach a server, and curl's libraries are a third of what the process
// would otherwise load and relocate. The curl calls the web module makes are defined here and
// forward to the library opened on first use; without it they fail as curl itself would.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

// The library's entry points, filled in once by Lib(). The pointers may be called only when `ok`
// is true, because a failed load leaves some or all of them null.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    // Kept variadic like the real function: calling it through a fixed-argument type would be
    // undefined and breaks on ABIs that pass variadic arguments differently.
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAdd)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemove)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    bool ok = false;
};

// Opens the library on the first call from any thread; others arriving meanwhile wait in
// call_once. A failure is final for the process, logged once and not retried. The library is never
// closed, so the pointers stay valid.
const Curl& Lib() {
    static Curl lib;
    static std::once_flag once;
    std::call_once(once, [] {
        // RTLD_LOCAL keeps the library's symbols out of the global scope, where they would share
        // names with the functions defined below. RTLD_NOW makes unresolved symbols fail here and
        // not in the middle of a transfer.
        void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!so) {
            engine::Log::Error(engine::Str("Web: libcurl cannot be loaded: ", dlerror()));
            return;
        }
        // Looks up one name and casts it to the type of the field it fills, so the field's
        // declaration must match curl's signature; the compiler cannot check that.
        auto sym = [so](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
            return fn != nullptr;
        };
        // The chain stops at the first missing name, so `ok` means that every pointer is set.
        lib.ok =
            sym(lib.globalInit, "curl_global_init") && sym(lib.easyInit, "curl_easy_init") &&
            sym(lib.easyCleanup, "curl_easy_cleanup") && sym(lib.easySetopt, "curl_easy_setopt") &&
            sym(lib.easyGetinfo, "curl_easy_getinfo") &&
            sym(lib.easyPerform, "curl_easy_perform") &&
            sym(lib.easyStrerror, "curl_easy_strerror") && sym(lib.multiInit, "curl_multi_init") &&
            sym(lib.multiCleanup, "curl_multi_cleanup") &&
            sym(lib.multiAdd, "curl_multi_add_handle") &&
            sym(lib.multiRemove, "curl_multi_remove_handle") &&
            sym(lib.multiPerform, "curl_multi_perform") &&
            sym(lib.multiInfoRead, "curl_multi_info_read") &&
            sym(lib.slistAppend, "curl_slist_append") &&
            sym(lib.slistFreeAll, "curl_slist_free_all");
        if (!lib.ok) engine::Log::Error("Web: libcurl lacks a function the web module calls");
    });
    return lib;
}

}  // namespace

extern "C" {

// The wrappers below share one pattern: forward when the library is loaded, otherwise return
// curl's own kind of failure, so callers need no separate check.
CURLcode curl_global_init(long flags) {
    return Lib().ok ? Lib().globalInit(flags) : CURLE_FAILED_INIT;
}
CURL* curl_easy_init() {
    // Null here makes NewEasy return an empty handle, which is how a missing library reaches the
    // web requests.
    return Lib().ok ? Lib().easyInit() : nullptr;
}
void curl_easy_cleanup(CURL* c) {
    if (c && Lib().ok) Lib().easyCleanup(c);
}
// The one argument's type follows from the option's range, as in curl's own header.
CURLcode curl_easy_setopt(CURL* c, CURLoption option, ...) {
    if (!Lib().ok) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode rc;
    // va_arg must name the type the caller passed, so the option's number picks the branch:
    // CURLOPT_TIMEOUT is 13 and takes a long, CURLOPT_URL is 10002 and takes a pointer,
    // CURLOPT_POSTFIELDSIZE_LARGE is 30120 and takes a curl_off_t. A plain int argument would not
    // match the first branch, hence the 1L and long(...) at the call sites.
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        rc = Lib().easySetopt(c, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_OFF_T) {
        rc = Lib().easySetopt(c, option, va_arg(args, void*));  // objects and functions
    } else if (option < CURLOPTTYPE_BLOB) {
        rc = Lib().easySetopt(c, option, va_arg(args, curl_off_t));
    } else {
        rc = Lib().easySetopt(c, option, va_arg(args, void*));
    }
    va_end(args);
    return rc;
}
CURLcode curl_easy_getinfo(CURL* c, CURLINFO info, ...) {
    // The caller's output variable is left untouched on this path, so it should be initialised
    // beforehand.
    if (!Lib().ok) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    CURLcode rc = Lib().easyGetinfo(c, info, va_arg(args, void*));  // always a pointer
    va_end(args);
    return rc;
}
CURLcode curl_easy_perform(CURL* c) {
    return Lib().ok ? Lib().easyPerform(c) : CURLE_FAILED_INIT;
}
const char* curl_easy_strerror(CURLcode code) {
    return Lib().ok ? Lib().easyStrerror(code) : "libcurl is not available";
}
CURLM* curl_multi_init() {
    return Lib().ok ? Lib().multiInit() : nullptr;
}
CURLMcode curl_multi_cleanup(CURLM* m) {
    return Lib().ok ? Lib().multiCleanup(m) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_add_handle(CURLM* m, CURL* c) {
    return Lib().ok ? Lib().multiAdd(m, c) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_remove_handle(CURLM* m, CURL* c) {
    return Lib().ok ? Lib().multiRemove(m, c) : CURLM_INTERNAL_ERROR;
}
CURLMcode curl_multi_perform(CURLM* m, int* running) {
    return Lib().ok ? Lib().multiPerform(m, running) : CURLM_INTERNAL_ERROR;
}
CURLMsg* curl_multi_info_read(CURLM* m, int* left) {
    // Null also means "no more messages" to curl's callers, so a loop draining the queue ends at
    // once; `left` is not written then.
    return Lib().ok ? Lib().multiInfoRead(m, left) : nullptr;
}
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Lib().ok ? Lib().slistAppend(list, text) : nullptr;
}
void curl_slist_free_all(curl_slist* list) {
    if (list && Lib().ok) Lib().slistFreeAll(list);
}

}  // extern "C"
