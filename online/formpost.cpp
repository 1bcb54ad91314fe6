/*
 * Sends a URL-encoded form through libcurl and returns the reply's text. formBody encodes the
 * fields, and setRequest points an easy handle at a Request whose buffers curl reads and writes.
 * awaitReply drives that handle through a multi handle in a loop of 20 ms polls, and postFormBody
 * turns the outcome into the decoded reply or a FormPostError. The flags the callbacks and the
 * loop leave in Reply decide which error is thrown.
 */
#include "online/formpost.h"

#include "online/curlapi.h"

#include <QElapsedTimer>
#include <QStringDecoder>

#include <memory>

namespace {

struct Reply
{
    QByteArray body;
    bool tooLarge = false;
    bool started = false; // a byte of the reply (status line) has come
    bool noReply = false;
    bool stopped = false; // given up on the caller's word
};

// In this header callback, the first header byte marks the reply as begun, which stops
// awaitReply's no-reply clock; returning the full size tells curl the data was taken.
size_t replyStarted(char *, size_t size, size_t count, void *user)
{
    static_cast<Reply *>(user)->started = true;
    return size * count;
}

// Runs the transfer. Once the whole request is sent, a reply must begin
// within `timeoutMs`: the low-speed limit alone cannot see this, since the
// request's own bytes count as transfer. `stopped` is asked before each
// step, at most 20 ms apart.
CURLcode awaitReply(const CurlApi &curl, CURL *c, Reply &reply, qint64 requestBytes, int timeoutMs,
                    const std::function<bool()> &stopped)
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl.multiInit(),
                                                                curl.multiCleanup);
    // A failure to create the multi handle or to add the easy handle is reported as
    // CURLE_OUT_OF_MEMORY.
    if (!multi || curl.multiAddHandle(multi.get(), c) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    QElapsedTimer sentFor;
    CURLcode result = CURLE_OK;
    for (int running = 1;;) {
        if (stopped && stopped()) {
            reply.stopped = true;
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl.multiPerform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        // With nothing running, the DONE message carries the transfer's result; if no such message
        // is read, result stays CURLE_OK.
        if (!running) {
            int left = 0;
            while (CURLMsg *msg = curl.multiInfoRead(multi.get(), &left))
                if (msg->msg == CURLMSG_DONE)
                    result = msg->data.result;
            break;
        }
        if (!reply.started) {
            curl_off_t pretransfer = 0, uploaded = 0;
            curl.easyGetinfo(c, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
            curl.easyGetinfo(c, CURLINFO_SIZE_UPLOAD_T, &uploaded);
            // The clock starts once, when the connection is set up and every body byte is out.
            // With a 40-byte body and 3000 ms, it starts when 40 bytes are uploaded and gives up
            // at 3000 ms if no header byte has come.
            if (pretransfer > 0 && uploaded >= requestBytes && !sentFor.isValid())
                sentFor.start();
            if (sentFor.isValid() && sentFor.elapsed() >= timeoutMs) {
                reply.noReply = true;
                result = CURLE_OPERATION_TIMEDOUT;
                break;
            }
        }
        // Waits at most 20 ms for socket activity, which bounds how long stopped and the clock go
        // unchecked.
        curl.multiPoll(multi.get(), nullptr, 0, 20, nullptr);
    }
    curl.multiRemoveHandle(multi.get(), c);
    return result;
}

size_t collect(char *data, size_t size, size_t count, void *user)
{
    auto *reply = static_cast<Reply *>(user);
    const size_t bytes = size * count;
    // A chunk that would cross kMaxReplyBytes is refused whole, and none of it is appended.
    if (reply->body.size() + qint64(bytes) > kMaxReplyBytes) {
        reply->tooLarge = true;
        return 0; // makes curl fail the transfer
    }
    reply->body.append(data, qsizetype(bytes));
    return bytes;
}

// A literal "+" is escaped to %2B, so only spaces become "+": "a b+c" gives "a+b%2Bc".
QByteArray percentEncoded(const QString &text)
{
    // Spaces as "+" and everything but unreserved characters escaped, as
    // browsers encode forms.
    QByteArray out = text.toUtf8().toPercentEncoding(" ");
    out.replace(' ', '+');
    return out;
}

QString charsetOf(const char *contentType)
{
    if (!contentType)
        return {};
    const QString type = QString::fromLatin1(contentType);
    const qsizetype at = type.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // For 'text/plain; Charset="ISO-8859-1"; x=y', the search ignores case, the text up to the
    // next ";" is trimmed and the quotes are dropped, giving ISO-8859-1.
    QString charset = type.mid(at + 8).section(u';', 0, 0).trimmed();
    if (charset.size() >= 2 && charset.front() == u'"' && charset.back() == u'"')
        charset = charset.mid(1, charset.size() - 2);
    return charset;
}

} // namespace

// Each field is split at its first "=", so "note=a=b" becomes note=a%3Db. A field without "=" is
// encoded whole, and fields are joined by "&".
QByteArray formBody(const QStringList &fields)
{
    QByteArray body;
    for (const QString &field : fields) {
        const qsizetype eq = field.indexOf(u'=');
        if (!body.isEmpty())
            body += '&';
        if (eq < 0) {
            body += percentEncoded(field);
        } else {
            body += percentEncoded(field.left(eq)) + '=' + percentEncoded(field.mid(eq + 1));
        }
    }
    return body;
}

namespace {

// What curl points to while the transfer runs.
struct Request
{
    // curl keeps pointers into this struct, so it must stay alive and in place until awaitReply
    // returns.
    QByteArray address;
    QByteArray body;
    QByteArray caFile;
    char error[CURL_ERROR_SIZE] = {};
    Reply reply;
};

void setRequest(const CurlApi &curl, CURL *c, Request &request, curl_slist *headers, int timeoutMs)
{
    const auto setopt = curl.easySetopt;
    setopt(c, CURLOPT_URL, request.address.constData());
    setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, which posts on worker threads need.
    setopt(c, CURLOPT_NOSIGNAL, 1L);
    setopt(c, CURLOPT_POST, 1L);
    setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
    setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    setopt(c, CURLOPT_HTTPHEADER, headers);
    setopt(c, CURLOPT_USERAGENT, "Ambrell");
    setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.isEmpty())
        setopt(c, CURLOPT_CAINFO, request.caFile.constData());
    // Connecting gets the time-out; so does the wait for the reply once the
    // request is out (see awaitReply). A reply that then stalls is given up
    // after the same time without a byte.
    setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The limit is in seconds, rounded up: 2500 ms gives 3 s, as does 3000 ms.
    setopt(c, CURLOPT_LOW_SPEED_TIME, long((timeoutMs + 999) / 1000));
    // The overall cap is twice the time-out, so 3000 ms gives 6000 ms.
    setopt(c, CURLOPT_TIMEOUT_MS, long(timeoutMs) * 2);
    setopt(c, CURLOPT_HEADERFUNCTION, &replyStarted);
    setopt(c, CURLOPT_HEADERDATA, &request.reply);
    setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    setopt(c, CURLOPT_WRITEDATA, &request.reply);
    setopt(c, CURLOPT_ERRORBUFFER, request.error);
}

// The reply's text, in the character set its content type names, else UTF-8.
QString decodedReply(const CurlApi &curl, CURL *c, const QByteArray &body)
{
    char *contentType = nullptr;
    curl.easyGetinfo(c, CURLINFO_CONTENT_TYPE, &contentType);
    const QString charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        // An unknown charset name gives an invalid decoder, and the reply falls back to UTF-8.
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

} // namespace

QString postForm(const QString &url, const QStringList &fields, int timeoutMs,
                 const FormPostOptions &options)
{
    return postFormBody(url, formBody(fields), timeoutMs, options);
}

QString postFormBody(const QString &url, const QByteArray &body, int timeoutMs,
                     const FormPostOptions &options)
{
    const CurlApi *api = curlApi();
    if (!api)
        throw FormPostError("cannot load libcurl");
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api->easyInit(), api->easyCleanup);
    if (!curl)
        throw FormPostError("cannot create an HTTP client");
    Request request;
    request.address = url.toUtf8();
    request.body = body;
    request.caFile = options.caFile.toLocal8Bit();
    curl_slist *headers = nullptr;
    if (url.toLower().startsWith(QLatin1String("https://")))
        headers = api->slistAppend(headers, "Connection: close");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                           api->slistFreeAll);
    setRequest(*api, curl.get(), request, headers, timeoutMs);

    const CURLcode rc = awaitReply(*api, curl.get(), request.reply, request.body.size(), timeoutMs,
                                   options.stopped);
    // These flags are checked before rc because stopping, a refused chunk and the no-reply
    // time-out each also leave rc non-OK, and these messages say which one happened.
    if (request.reply.stopped)
        throw FormPostError("stopped");
    if (request.reply.tooLarge)
        throw FormPostError("reply larger than 1 MiB");
    if (request.reply.noReply)
        throw FormPostError("no reply within the time-out");
    // curl's own message from the error buffer comes first; an empty buffer falls back to the
    // generic text for rc.
    if (rc != CURLE_OK)
        throw FormPostError(request.error[0] ? request.error : api->easyStrerror(rc));
    return decodedReply(*api, curl.get(), request.reply.body);
}
