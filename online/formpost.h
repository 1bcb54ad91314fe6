#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// A failure of form POST: no reply could be had.
class FormPostError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

struct FormPostOptions
{
    // Extra certificate authorities to trust besides the system's (tests
    // point this at a certificate they made). Verification stays on.
    QString caFile;
    // Asked while the post waits; true gives it up at once with a
    // FormPostError, so that a program that ends is not held up by it.
    std::function<bool()> stopped = {};
};

// The largest reply body taken; a larger one is a failure.
inline constexpr qint64 kMaxReplyBytes = 1 << 20;

// Posts `fields` ("name=value" each, in order) to `url` as an HTML form and
// returns the reply body, whatever the HTTP status. `timeoutMs` bounds the
// connection and, separately, the wait for the reply. Throws FormPostError.
QString postForm(const QString &url, const QStringList &fields, int timeoutMs,
                 const FormPostOptions &options = {});

// The same with the form's body already encoded (see formBody).
QString postFormBody(const QString &url, const QByteArray &body, int timeoutMs,
                     const FormPostOptions &options = {});

// The application/x-www-form-urlencoded body of `fields`, from UTF-8 bytes.
QByteArray formBody(const QStringList &fields);
