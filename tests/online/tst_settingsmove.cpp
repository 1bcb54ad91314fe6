// The settings file moved from where earlier versions kept it to
// ~/.config/ambrell/ambrell.conf: once, keys intact, the earlier file removed
// only after the new one is written, and left alone whenever in doubt.
#include "online/helpers.h"
#include "online/settingsmove.h"
#include "online/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kEarlier = "[MainWindow]\n"
                            "Profile=MKV\n"
                            "Destination=/home/me/Videos, converted\n"
                            "[Settings]\n"
                            "LastUpdateCheck=\"Dec 13, 2026\"\n"
                            "LastUpdateCheckCount=2\n"
                            "ShowUpdate=0\n";
const QByteArray kNewer = "[MainWindow]\nProfile=GIF\n";

const QString kEarlierPlace = QStringLiteral("SOFTWARE/Microsoft/VS/ServiceModules");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The process has its SIGTERM handler in place: from then on it quits cleanly.
bool catchesTerm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

} // namespace

class TestSettingsMove : public QObject
{
    Q_OBJECT

private slots:
    // earlier/newer: what lies at each place before ("" nothing, "file" the
    // settings, "folder" a folder where the earlier file should be, so it
    // cannot be read even by root). blockNewFolder: a file where the new
    // folder goes, so it cannot be made even by root.
    void moveOnce_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<bool>("blockNewFolder");
        QTest::addColumn<bool>("otherFileBeside");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("saysSomething");

        QTest::newRow("only the earlier file")
            << "file"
            << "" << false << false << int(SettingsMove::Moved) << false;
        QTest::newRow("earlier file with another beside it")
            << "file"
            << "" << false << true << int(SettingsMove::Moved) << false;
        QTest::newRow("only the new file")
            << ""
            << "file" << false << false << int(SettingsMove::NothingToMove) << false;
        QTest::newRow("neither") << ""
                                 << "" << false << false << int(SettingsMove::NothingToMove)
                                 << false;
        QTest::newRow("both: the new one wins")
            << "file"
            << "file" << false << false << int(SettingsMove::NewerKept) << true;
        QTest::newRow("earlier file unreadable")
            << "folder"
            << "" << false << false << int(SettingsMove::Failed) << true;
        QTest::newRow("new folder cannot be made")
            << "file"
            << "" << true << false << int(SettingsMove::Failed) << true;
    }
    void moveOnce()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, newer);
        QFETCH(bool, blockNewFolder);
        QFETCH(bool, otherFileBeside);
        QFETCH(int, outcome);
        QFETCH(bool, saysSomething);

        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString earlierFile = config.filePath(kEarlierPlace + QStringLiteral("/ABC.ini"));
        const QString newFile = config.filePath(QStringLiteral("ambrell/ambrell.conf"));
        const QString besideFile = config.filePath(QStringLiteral("SOFTWARE/other.ini"));
        if (earlier == QLatin1String("file"))
            QVERIFY(writeFile(earlierFile, kEarlier));
        if (earlier == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(earlierFile));
        if (newer == QLatin1String("file"))
            QVERIFY(writeFile(newFile, kNewer));
        if (blockNewFolder)
            QVERIFY(writeFile(config.filePath(QStringLiteral("ambrell")), "not a folder"));
        if (otherFileBeside)
            QVERIFY(writeFile(besideFile, "[Other]\n"));

        const SettingsMove move = moveEarlierSettings(earlierFile, newFile, config.path());
        QCOMPARE(int(move.outcome), outcome);
        QCOMPARE(!move.message.isEmpty(), saysSomething);

        switch (move.outcome) {
        case SettingsMove::Moved: {
            QCOMPARE(contentOf(newFile), kEarlier);
            QVERIFY(!QFile::exists(earlierFile));
            // The folders made for it go with it; a folder still in use stays.
            QCOMPARE(QFileInfo::exists(config.filePath(QStringLiteral("SOFTWARE"))),
                     otherFileBeside);
            QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("SOFTWARE/Microsoft"))));
            if (otherFileBeside)
                QCOMPARE(contentOf(besideFile), QByteArray("[Other]\n"));
            // Nothing else left in the new folder: no temporary file.
            QCOMPARE(QDir(config.filePath(QStringLiteral("ambrell"))).entryList(QDir::Files),
                     QStringList{QStringLiteral("ambrell.conf")});
            const auto store = SettingsStore::atFile(newFile);
            QCOMPARE(store->readString(QStringLiteral("MainWindow"), QStringLiteral("Profile"), {}),
                     QStringLiteral("MKV"));
            QCOMPARE(
                store->readString(QStringLiteral("MainWindow"), QStringLiteral("Destination"), {}),
                QStringLiteral("/home/me/Videos, converted"));
            QCOMPARE(store->readString(QStringLiteral("Settings"),
                                       QStringLiteral("LastUpdateCheck"), {}),
                     QStringLiteral("Dec 13, 2026"));
            QCOMPARE(store->readInteger(QStringLiteral("Settings"),
                                        QStringLiteral("LastUpdateCheckCount"), 0),
                     2);
            QCOMPARE(
                store->readInteger(QStringLiteral("Settings"), QStringLiteral("ShowUpdate"), 1), 0);
            // Once: a second start finds nothing to move.
            QCOMPARE(int(moveEarlierSettings(earlierFile, newFile, config.path()).outcome),
                     int(SettingsMove::NothingToMove));
            QCOMPARE(contentOf(newFile), kEarlier);
            break;
        }
        case SettingsMove::NewerKept:
            QCOMPARE(contentOf(newFile), kNewer);
            QCOMPARE(contentOf(earlierFile), kEarlier);
            QVERIFY(move.message.contains(newFile));
            QVERIFY(move.message.contains(earlierFile));
            break;
        case SettingsMove::Failed:
            QVERIFY(!QFileInfo(newFile).isFile());
            QVERIFY(QFileInfo::exists(earlierFile));
            if (earlier == QLatin1String("file"))
                QCOMPARE(contentOf(earlierFile), kEarlier);
            QVERIFY(move.message.contains(earlierFile));
            break;
        case SettingsMove::NothingToMove:
            QCOMPARE(contentOf(newFile), newer.isEmpty() ? QByteArray() : kNewer);
            QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("SOFTWARE"))));
            break;
        }
    }

    // A FIFO where a settings file belongs is never opened to be read, which
    // would wait for a writer forever: at the earlier place the move fails
    // and says why, at the new place the store gives the defaults.
    void fifoAtEitherPlace_data()
    {
        QTest::addColumn<bool>("atEarlierPlace");
        QTest::newRow("earlier place") << true;
        QTest::newRow("new place") << false;
    }
    void fifoAtEitherPlace()
    {
        QFETCH(bool, atEarlierPlace);
        QTemporaryDir config;
        const QString earlierFile = config.filePath(kEarlierPlace + QStringLiteral("/key.ini"));
        const QString newFile = config.filePath(QStringLiteral("ambrell/ambrell.conf"));
        const QString fifo = atEarlierPlace ? earlierFile : newFile;
        QVERIFY(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        ::alarm(60); // a blocking open would hang here: end the test instead
        const SettingsMove move = moveEarlierSettings(earlierFile, newFile, config.path());
        const auto store = SettingsStore::atFile(newFile);
        QCOMPARE(store->readString(QStringLiteral("MainWindow"), QStringLiteral("Profile"),
                                   QStringLiteral("MP4")),
                 QStringLiteral("MP4"));
        store->writeString(QStringLiteral("MainWindow"), QStringLiteral("Profile"),
                           QStringLiteral("GIF"));
        QCOMPARE(store->readString(QStringLiteral("MainWindow"), QStringLiteral("Profile"), {}),
                 QStringLiteral("GIF"));
        ::alarm(0);
        if (atEarlierPlace) {
            QCOMPARE(int(move.outcome), int(SettingsMove::Failed));
            QVERIFY2(move.message.contains(QStringLiteral("it is not a regular file")),
                     qPrintable(move.message));
            QCOMPARE(store->problem(), QString());
        } else {
            QCOMPARE(int(move.outcome), int(SettingsMove::NothingToMove));
            QVERIFY2(store->problem().contains(QStringLiteral("is not a regular file")),
                     qPrintable(store->problem()));
        }
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // The real program starts and quits as usual beside a FIFO at either place.
    void realProgramStartsBesideAFifo_data() { fifoAtEitherPlace_data(); }
    void realProgramStartsBesideAFifo()
    {
        QFETCH(bool, atEarlierPlace);
        QTemporaryDir config;
        const QString fifo = atEarlierPlace
                                 ? config.filePath(kEarlierPlace + u'/' +
                                                   md5Hex(QStringLiteral("NORVELT - Ambrell")) +
                                                   QStringLiteral(".ini"))
                                 : config.filePath(QStringLiteral("ambrell/ambrell.conf"));
        QVERIFY(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(AMBRELL_BIN), QStringList());
        // Said before the handler is set: until then the handler seen may
        // still be this test's own, inherited across the fork.
        QString said;
        QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromUtf8(program.readAllStandardError()))
                                     .contains(QStringLiteral("not a regular file")),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(program.processId()), 20000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // The real program at its first start moves the earlier file and works
    // from it: the profile read from it is the one it writes back on quitting.
    void realProgramMovesAndUsesIt()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString earlierFile =
            config.filePath(kEarlierPlace + u'/' + md5Hex(QStringLiteral("NORVELT - Ambrell")) +
                            QStringLiteral(".ini"));
        QVERIFY(writeFile(earlierFile, kEarlier));
        const QString newFile = config.filePath(QStringLiteral("ambrell/ambrell.conf"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(AMBRELL_BIN), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(newFile).isFile() && !QFile::exists(earlierFile), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(catchesTerm(program.processId()), 20000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);

        QSettings settings(newFile, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("MainWindow/Profile")).toString(),
                 QStringLiteral("MKV"));
        QCOMPARE(settings.value(QStringLiteral("Settings/ShowUpdate")).toString(),
                 QStringLiteral("0"));
        QVERIFY(!QFileInfo::exists(config.filePath(QStringLiteral("SOFTWARE"))));
    }
};

QTEST_GUILESS_MAIN(TestSettingsMove)
#include "tst_settingsmove.moc"
