#pragma once

#include "online/formpost.h"

// The helper program that makes a window's posts.
inline constexpr char kPostHelper[] = "ambrell-post";

// postForm, made by the post helper in a process of its own, which ends with
// the post. The libraries a post needs (libcurl, TLS, Kerberos, LDAP, SSH)
// would otherwise stay mapped in the window for good, a fifth of its memory
// at rest. Same contract as postForm: the reply, or FormPostError; `stopped`
// ends the helper at once.
QString postFormInHelper(const QString &url, const QStringList &fields, int timeoutMs,
                         const FormPostOptions &options = {});
