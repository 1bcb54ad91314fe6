/*
 * Holds the feedback form's pieces, which do not call one another: the e-mail test through PCRE2,
 * the message text and form fields a caller builds, isOkReply judging the server's answer, and
 * postFeedback trying https before http through a poster the caller gives.
 */
#include "online/feedbacklogic.h"

// This must come before the include so the pcre2 names map to the 16-bit library, which matches
// the UTF-16 units of the QString passed to pcre2_match.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <QRegularExpression>

#include <exception>
#include <memory>

bool isValidEmail(const QString &email)
{
    static const char16_t pattern[] =
        u"^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+$";
    int error = 0;
    PCRE2_SIZE offset = 0;
    // No UTF mode: the classes stay ASCII; $ only at the very end.
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr),
        &pcre2_code_free);
    // The pattern is compiled on every call, and a failed compile counts as an invalid address.
    if (!code)
        return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    // The length is in UTF-16 units, and any non-ASCII unit falls outside every class, so an
    // address holding one never matches.
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(email.utf16()),
                               PCRE2_SIZE(email.size()), 0, 0, match.get(), nullptr);
    return rc > 0;
}

QString feedbackValue(bool like, bool dislike, const QString &message)
{
    QString value;
    if (like)
        value = QStringLiteral("I like it!\r");
    // With both flags set, the dislike text replaces the like text.
    if (dislike)
        value = QStringLiteral("I dislike it!\r");
    return value + message;
}

QStringList feedbackFields(const QString &title, const QString &versionText,
                           const QString &feedback, const QString &email)
{
    QStringList fields = {QStringLiteral("cmd=feedback"), QStringLiteral("appname=") + title,
                          QStringLiteral("version=") + versionText,
                          QStringLiteral("feedback=") + feedback};
    if (!email.isEmpty())
        fields << QStringLiteral("email=") + email;
    return fields;
}

bool isOkReply(const QString &reply)
{
    // Splitting and rejoining turns every lone CR, lone LF or CR LF into CR LF before trimming.
    const QStringList lines = reply.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    return trimControls(lines.join(QStringLiteral("\r\n"))) == QLatin1String("OK");
}

std::optional<QString> postFeedback(const QString &address, const QStringList &fields,
                                    const FormPoster &post)
{
    try {
        return post(QStringLiteral("https://") + address, fields, kFeedbackTimeoutMs);
    } catch (const std::exception &) {
    }
    try {
        return post(QStringLiteral("http://") + address, fields, kFeedbackTimeoutMs);
    } catch (const std::exception &) {
    }
    return std::nullopt;
}
