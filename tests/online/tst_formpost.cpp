/*
 * Posts URL-encoded forms to a local test service over http and https, both in this process and
 * through the post helper, and checks what arrives and what comes back. The service is started
 * once. Before every slot its configuration and request log are reset, so each slot sets the
 * reply, status, delay or mode it needs and reads only its own requests. m_trust carries the
 * service's CA file for posts that should be trusted, and posts given other options show what is
 * refused. Failures surface as FormPostError, whose message some slots check.
 */
#include "localservice.h"
#include "online/formpost.h"
#include "online/posthelper.h"

#include <QElapsedTimer>
#include <QTest>

class TestFormPost : public QObject
{
    Q_OBJECT
    LocalService m_service;
    // Options that trust the service's own certificate authority. They are filled in initTestCase,
    // so they are empty before that.
    FormPostOptions m_trust;

    // Posts to a fixed path on the service with the trusted options. The 3000 ms default is the
    // time-out the timing slots measure against.
    QString post(const QString &scheme, const QStringList &fields, int timeoutMs = 3000)
    {
        return postForm(scheme + m_service.host() + QStringLiteral("/php/x.php"), fields, timeoutMs,
                        m_trust);
    }

    // The window's posts go through the post helper; it must give what the
    // post in this process gives.
    static QString postHere(bool inHelper, const QString &url, const QStringList &fields,
                            int timeoutMs, const FormPostOptions &options)
    {
        // Both paths get the same arguments, so each row compares the helper and the in-process
        // post on equal terms.
        return inHelper ? postFormInHelper(url, fields, timeoutMs, options)
                        : postForm(url, fields, timeoutMs, options);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.start());
        // Set only after start succeeds; every later trusted post uses it.
        m_trust.caFile = m_service.caFile();
    }
    void init()
    {
        // Resetting before each slot keeps a delay, status or mode from leaking into the next
        // slot, and leaves requests() with only this slot's posts.
        m_service.configure({});
        m_service.clearRequests();
    }

    void bothSchemesCarryTheFormInOrder_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("inHelper");
        QTest::newRow("https") << QStringLiteral("https://") << false;
        QTest::newRow("HTTPS in capitals") << QStringLiteral("HTTPS://") << false;
        QTest::newRow("http") << QStringLiteral("http://") << false;
        QTest::newRow("https, in the helper") << QStringLiteral("https://") << true;
        QTest::newRow("http, in the helper") << QStringLiteral("http://") << true;
    }
    void bothSchemesCarryTheFormInOrder()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, inHelper);
        m_service.reply(QStringLiteral("hello\r\nworld ✓"));
        const QString reply = postHere(
            inHelper, scheme + m_service.host() + QStringLiteral("/php/x.php"),
            {QStringLiteral("cmd=check"), QStringLiteral("text=a b&c=d\r\né"),
             QStringLiteral("empty=")},
            3000, m_trust);
        QCOMPARE(reply, QStringLiteral("hello\r\nworld ✓"));
        const QJsonObject request = m_service.requests().at(0).toObject();
        const bool tls = scheme.toLower() == QLatin1String("https://");
        QCOMPARE(request[QStringLiteral("scheme")].toString(),
                 tls ? QStringLiteral("https") : QStringLiteral("http"));
        QCOMPARE(request[QStringLiteral("path")].toString(), QStringLiteral("/php/x.php"));
        // Fields keep their order and are encoded after their first '=', so "text=a b&c=d\r\né"
        // becomes "text=a+b%26c%3Dd%0D%0A%C3%A9". A blank becomes '+', later '&' and '=' are
        // escaped, and é becomes its two UTF-8 bytes. An empty value stays as "empty=".
        QCOMPARE(request[QStringLiteral("body")].toString(),
                 QStringLiteral("cmd=check&text=a+b%26c%3Dd%0D%0A%C3%A9&empty="));
        const QJsonObject headers = request[QStringLiteral("headers")].toObject();
        QCOMPARE(headers[QStringLiteral("Content-Type")].toString(),
                 QStringLiteral("application/x-www-form-urlencoded"));
        // Only TLS posts send Connection: close; plain http posts must not.
        QCOMPARE(headers[QStringLiteral("Connection")].toString() == QLatin1String("close"), tls);
    }

    void certificateIsVerified_data()
    {
        QTest::addColumn<bool>("inHelper");
        QTest::newRow("here") << false;
        QTest::newRow("in the helper") << true;
    }
    void certificateIsVerified()
    {
        QFETCH(bool, inHelper);
        // The same server without the test's trust: refused, never switched
        // off; the helper passes the reason on.
        try {
            // Default options carry no CA file, so the service's certificate is unknown. The error
            // must name the certificate, also when it comes through the helper.
            postHere(inHelper, QStringLiteral("https://") + m_service.host() + u'/', {}, 3000, {});
            QFAIL("an unknown certificate was taken");
        } catch (const FormPostError &error) {
            QVERIFY2(error.message().contains(QLatin1String("certificate")),
                     qPrintable(error.message()));
        }
        // A name the certificate does not carry.
        QVERIFY_THROWS_EXCEPTION(
            FormPostError,
            postHere(inHelper, QStringLiteral("https://127.0.0.2:%1/").arg(m_service.port()), {},
                     3000, m_trust));
        // Neither refused connection let a request through to the service.
        QVERIFY(m_service.requests().isEmpty());
    }

    void errorStatusIsAReply()
    {
        // Error statuses still return the body as the reply rather than throwing, over both
        // schemes.
        m_service.configure({{QStringLiteral("status"), 404},
                             {QStringLiteral("reply"), QStringLiteral("not here")}});
        QCOMPARE(post(QStringLiteral("https://"), {}), QStringLiteral("not here"));
        m_service.configure(
            {{QStringLiteral("status"), 500}, {QStringLiteral("reply"), QStringLiteral("broken")}});
        QCOMPARE(post(QStringLiteral("http://"), {}), QStringLiteral("broken"));
    }

    void declaredCharset_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("latin-1 declared") << "text/plain; charset=ISO-8859-1"
                                          << "latin-1";
        QTest::newRow("quoted utf-8") << "text/plain; charset=\"utf-8\""
                                      << "utf-8";
        QTest::newRow("none: utf-8") << "text/plain"
                                     << "utf-8";
    }
    void declaredCharset()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, encoding);
        // The service encodes the reply as `encoding` and declares contentType. The client must
        // decode by the declared charset, unquoting it, and fall back to UTF-8 when none is given.
        m_service.configure({{QStringLiteral("reply"), QStringLiteral("Grüße")},
                             {QStringLiteral("content_type"), contentType},
                             {QStringLiteral("encoding"), encoding}});
        QCOMPARE(post(QStringLiteral("https://"), {}), QStringLiteral("Grüße"));
    }

    // The time-out counts from the sent request to the reply's first byte;
    // a reply that comes later is none.
    void replyTimeOut_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<double>("delay");
        QTest::addColumn<bool>("answered");
        QTest::newRow("https, 4.5 s for 3 s") << "https://" << 4.5 << false;
        QTest::newRow("http, 4.5 s for 3 s") << "http://" << 4.5 << false;
        QTest::newRow("https, 1.5 s for 3 s") << "https://" << 1.5 << true;
    }
    void replyTimeOut()
    {
        QFETCH(QString, scheme);
        QFETCH(double, delay);
        QFETCH(bool, answered);
        // The post's time-out is 3000 ms, so a 4.5 s delay fails. A 1.5 s delay is answered with
        // the service's default "OK".
        m_service.configure({{QStringLiteral("delay"), delay}});
        QElapsedTimer timer;
        timer.start();
        if (answered) {
            QCOMPARE(post(scheme, {QStringLiteral("cmd=feedback")}), QStringLiteral("OK"));
        } else {
            QVERIFY_THROWS_EXCEPTION(FormPostError, post(scheme, {QStringLiteral("cmd=feedback")}));
            // The failure must come after the full 3 s but well before the 4.5 s reply, so neither
            // an early abort nor waiting for the reply passes. The 700 ms is slack.
            QVERIFY2(timer.elapsed() >= 3000 && timer.elapsed() < 3700,
                     qPrintable(QString::number(timer.elapsed())));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("closedPort");
        QTest::newRow("silent server") << "silent" << false;
        QTest::newRow("reply over 1 MiB") << "big" << false;
        QTest::newRow("nobody listening") << "normal" << true;
    }
    void failures()
    {
        QFETCH(QString, mode);
        QFETCH(bool, closedPort);
        m_service.configure({{QStringLiteral("mode"), mode}});
        // "nobody listening" uses a port the service reports as closed, so the connection itself
        // is refused.
        const QString host = closedPort
                                 ? QStringLiteral("127.0.0.1:%1").arg(LocalService::closedPort())
                                 : m_service.host();
        for (const char *scheme : {"https://", "http://"}) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY_THROWS_EXCEPTION(
                FormPostError, postForm(QLatin1String(scheme) + host + u'/', {}, 1000, m_trust));
            QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
        }
    }

    // A post given up while the server holds it ends at once, with its own
    // error, not the time-out's.
    void stoppedPostGivesUp_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("inHelper");
        QTest::newRow("https") << QStringLiteral("https://") << false;
        QTest::newRow("http") << QStringLiteral("http://") << false;
        QTest::newRow("https, in the helper") << QStringLiteral("https://") << true;
    }
    void stoppedPostGivesUp()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, inHelper);
        m_service.configure({{QStringLiteral("mode"), QStringLiteral("silent")}});
        FormPostOptions options = m_trust;
        // Reports stopped once the service has logged the request, so the post is given up while
        // the silent server holds it.
        options.stopped = [this] { return !m_service.requests().isEmpty(); };
        try {
            // The 30 s time-out lies far beyond any wait here, so only the stop can end the post,
            // and its message must be "stopped".
            postHere(inHelper, scheme + m_service.host() + u'/', {QStringLiteral("cmd=check")},
                     30000, options);
            QFAIL("a silent server gave a reply");
        } catch (const FormPostError &error) {
            QCOMPARE(error.message(), QStringLiteral("stopped"));
        }
        // Exactly one request reached the service, so stopping did not lead to a second attempt.
        QCOMPARE(m_service.requests().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFormPost)
#include "tst_formpost.moc"
