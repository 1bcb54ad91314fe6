#pragma once

#include "core/textutil.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The e-mail test: the whole trimmed text against the feedback pattern,
// case-sensitive, ASCII classes (PCRE2).
bool isValidEmail(const QString &email);

// "I like it!" or "I dislike it!" with one CR before the message, or the
// message alone.
QString feedbackValue(bool like, bool dislike, const QString &message);

// cmd, appname, version, feedback and, when given, email.
QStringList feedbackFields(const QString &title, const QString &versionText,
                           const QString &feedback, const QString &email);

// Success is a reply that, its lines joined with CR LF and trimmed, is "OK".
bool isOkReply(const QString &reply);

using FormPoster =
    std::function<QString(const QString &url, const QStringList &fields, int timeoutMs)>;

inline constexpr int kFeedbackTimeoutMs = 3000;

// Posts to "https://" + address, and once to "http://" + address when that
// raises; the reply of the attempt that returned, or nothing.
std::optional<QString> postFeedback(const QString &address, const QStringList &fields,
                                    const FormPoster &post);
