#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

// The test web service (service.py) on a loopback port, speaking https with
// a certificate made for this run and plain http on the same port.
class LocalService
{
public:
    LocalService();
    ~LocalService();
    bool start();
    int port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // The certificate to trust (test-only setting of the client).
    QString caFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    void configure(const QJsonObject &config);
    void reply(const QString &body) { configure({{QStringLiteral("reply"), body}}); }
    // Requests received so far, oldest first.
    QJsonArray requests() const;
    void clearRequests();
    // A loopback port where nothing listens.
    static int closedPort();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
