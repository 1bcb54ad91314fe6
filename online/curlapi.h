#pragma once

#include <curl/curl.h>

// The libcurl functions a form post uses, loaded on the first post. Linked
// at start, libcurl brings some thirty libraries (TLS, Kerberos, LDAP, SSH)
// that every start of the window would map and relocate for a post that
// seldom comes.
struct CurlApi
{
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
};

// Loaded once, curl_global_init done; nullptr when libcurl cannot be
// loaded or lacks one of the functions.
const CurlApi *curlApi();
