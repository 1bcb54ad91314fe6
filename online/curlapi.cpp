/*
 * Loads libcurl at run time and fills one CurlApi table with its functions. curlApi keeps
 * loadCurl's result in a function-local static, so loading, symbol lookup and curl_global_init run
 * once per process, and every caller gets the same pointer or the same nullptr.
 */
#include "online/curlapi.h"

#include <QLibrary>

namespace {

template <typename F> bool resolveCurl(QLibrary &library, const char *name, F &function)
{
    // QLibrary returns an untyped address, which is cast to the member's function-pointer type; a
    // missing symbol leaves the member null.
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

CurlApi *loadCurl()
{
    // The soname the package depends on; the library stays loaded.
    static QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load())
        return nullptr;
    static CurlApi api;
    // The && chain stops at the first missing symbol and leaves later members unset, so a partial
    // table is never returned.
    const bool all = resolveCurl(library, "curl_global_init", api.globalInit) &&
                     resolveCurl(library, "curl_easy_init", api.easyInit) &&
                     resolveCurl(library, "curl_easy_cleanup", api.easyCleanup) &&
                     resolveCurl(library, "curl_easy_setopt", api.easySetopt) &&
                     resolveCurl(library, "curl_easy_getinfo", api.easyGetinfo) &&
                     resolveCurl(library, "curl_easy_strerror", api.easyStrerror) &&
                     resolveCurl(library, "curl_slist_append", api.slistAppend) &&
                     resolveCurl(library, "curl_slist_free_all", api.slistFreeAll) &&
                     resolveCurl(library, "curl_multi_init", api.multiInit) &&
                     resolveCurl(library, "curl_multi_cleanup", api.multiCleanup) &&
                     resolveCurl(library, "curl_multi_add_handle", api.multiAddHandle) &&
                     resolveCurl(library, "curl_multi_remove_handle", api.multiRemoveHandle) &&
                     resolveCurl(library, "curl_multi_perform", api.multiPerform) &&
                     resolveCurl(library, "curl_multi_info_read", api.multiInfoRead) &&
                     resolveCurl(library, "curl_multi_poll", api.multiPoll);
    if (!all || api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return &api;
}

} // namespace

// A failed load is cached like a good one and is not tried again.
const CurlApi *curlApi()
{
    // Thread-safe once: posts run on worker threads.
    static const CurlApi *const api = loadCurl();
    return api;
}
