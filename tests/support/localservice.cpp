#include "localservice.h"

#include "platform/childprocess.h"

#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QThread>

LocalService::LocalService() = default;

LocalService::~LocalService()
{
    // Killed outright, and the wait is bounded, so a stuck script cannot hang teardown.
    m_process.kill();
    m_process.waitForFinished(3000);
}

bool LocalService::start()
{
    // The certificate names both the IP and localhost, so clients may connect by either name.
    const QString cert = caFile();
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return false;
    // Written before launch so the script finds a config file from its first moment.
    configure({});
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Platform::endChildWithParent(m_process); // gone with the test, even when it aborts
    m_process.start(QStringLiteral("python3"),
                    {QStringLiteral(TEST_SOURCE_DIR "/support/service.py"),
                     m_dir.filePath(QStringLiteral("config.json")),
                     m_dir.filePath(QStringLiteral("record")), portFile, cert, key});
    // Polls up to 200 times 25 ms, about five seconds; on timeout the open below fails and start
    // returns false.
    for (int i = 0; i < 200 && !QFile::exists(portFile); ++i)
        QThread::msleep(25);
    QFile f(portFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Content that is not a number gives 0, so start returns false.
    m_port = f.readAll().toInt();
    return m_port > 0;
}

void LocalService::configure(const QJsonObject &config)
{
    QFile f(m_dir.filePath(QStringLiteral("config.json")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(config).toJson());
}

QJsonArray LocalService::requests() const
{
    QJsonArray out;
    QFile f(m_dir.filePath(QStringLiteral("record")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // One JSON object per non-blank line; a line that does not parse appends an empty object.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out.append(QJsonDocument::fromJson(line).object());
    return out;
}

void LocalService::clearRequests()
{
    // While the file is missing, requests() returns an empty array.
    QFile::remove(m_dir.filePath(QStringLiteral("record")));
}

// The port was just freed by a loopback listener, so right after this nothing listens there and a
// connection to it is refused.
int LocalService::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
