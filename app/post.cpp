#include "online/formpost.h"
#include "online/postrequest.h"

#include <QFile>

#include <cstdio>

// `ambrell-post`: makes one form post for the window and ends, taking with
// it the libraries the post mapped. The request comes on standard input (see
// PostRequest); the reply goes to standard output, a failure's reason to
// standard error with exit status 1.
int main()
{
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 2;
    const std::optional<PostRequest> request = PostRequest::decoded(in.readAll());
    if (!request) {
        std::fputs("ambrell-post: this program is run by ambrell, not by hand\n", stderr);
        return 2;
    }
    try {
        const QString reply = postFormBody(request->url, request->body, request->timeoutMs,
                                           FormPostOptions{request->caFile});
        return out.write(reply.toUtf8()) < 0 || !out.flush() ? 1 : 0;
    } catch (const FormPostError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
