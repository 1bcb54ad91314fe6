#include "mediafixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// ambrell-cli --watch, with what it has printed so far.
class Watcher
{
public:
    Watcher(const QStringList &args,
            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(AMBRELL_CLI), QStringList{QStringLiteral("--watch")} + args);
    }
    ~Watcher()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    Q_DISABLE_COPY_MOVE(Watcher)

    QString out()
    {
        m_out += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_out;
    }
    QString err()
    {
        m_err += QString::fromUtf8(m_process.readAllStandardError());
        return m_err;
    }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }
    // The exit status, or -1 when it did not end by itself.
    int waitForExit()
    {
        if (!m_process.waitForFinished(20000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        out();
        err();
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    QString m_out, m_err;
};

// The names in `folder` that hold `part`, hidden ones too.
QStringList namesWith(const QString &folder, const QString &part)
{
    return QDir(folder).entryList({u'*' + part + u'*'},
                                  QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString okLine(const QString &input, const QString &output)
{
    return QStringLiteral("OK\t%1\t%2\n").arg(input, output);
}

} // namespace

class TestWatchCli : public QObject
{
    Q_OBJECT
    QString m_clip;

private slots:
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // What is there at the start is converted; a file copied in slowly is
    // started only once it is complete; a new subfolder's file is found;
    // SIGTERM ends it, with every file OK.
    void convertsWhatArrivesUntilSigterm()
    {
        QTemporaryDir work;
        const QString in = work.filePath(QStringLiteral("in"));
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(in));
        QVERIFY(QFile::copy(m_clip, in + QStringLiteral("/first.mkv")));
        Watcher watcher({in, QStringLiteral("--dest"), out});
        QTRY_VERIFY_WITH_TIMEOUT(watcher.err().contains(QLatin1String("watching")), 10000);
        QCOMPARE(watcher.err(), QStringLiteral("ambrell-cli: watching %1 (1 folder) for video "
                                               "files, converting to %2, until SIGINT or "
                                               "SIGTERM\n")
                                    .arg(in, out));
        QTRY_COMPARE_WITH_TIMEOUT(
            watcher.out(),
            okLine(in + QStringLiteral("/first.mkv"), out + QStringLiteral("/first.mp4")), 20000);

        // Copied in parts, with pauses longer than the watch looks at files
        // and than a file must rest before it counts as complete.
        QFile source(m_clip);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray clip = source.readAll();
        QFile copy(in + QStringLiteral("/slow.mkv"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        const qsizetype part = clip.size() / 3 + 1;
        for (qsizetype at = 0; at < clip.size(); at += part) {
            if (at > 0) {
                QThread::msleep(3200);
                // Neither the output nor its hidden temporary while the copy goes on.
                QCOMPARE(namesWith(out, QStringLiteral("slow")), QStringList());
            }
            QCOMPARE(copy.write(clip.mid(at, part)), qMin(part, clip.size() - at));
            QVERIFY(copy.flush());
        }
        copy.close();
        QTRY_COMPARE_WITH_TIMEOUT(
            watcher.out().section(u'\n', 1),
            okLine(in + QStringLiteral("/slow.mkv"), out + QStringLiteral("/slow.mp4")), 20000);

        QVERIFY(QDir().mkpath(in + QStringLiteral("/new")));
        QVERIFY(QFile::copy(m_clip, in + QStringLiteral("/new/deep.avi")));
        QTRY_COMPARE_WITH_TIMEOUT(
            watcher.out().section(u'\n', 2),
            okLine(in + QStringLiteral("/new/deep.avi"), out + QStringLiteral("/deep.mp4")), 20000);

        watcher.signal(SIGTERM);
        QCOMPARE(watcher.waitForExit(), 0);
        QCOMPARE(watcher.out().count(u'\n'), 3);
        for (const char *name : {"first.mp4", "slow.mp4", "deep.mp4"})
            QVERIFY2(Fixtures::probeOk(out + u'/' + QLatin1String(name)), name);
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // A signal during an encode ends it as a stopped run ends: the encoder
    // stopped, its partial output removed, the file reported "Stopped".
    void signalDuringAnEncodeStopsIt()
    {
        QTemporaryDir work;
        const QString in = work.filePath(QStringLiteral("in"));
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(in));
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("bin"))));
        // The real encoder ends too soon to be caught at work.
        Fixtures::writeScript(work.filePath(QStringLiteral("bin/ffmpeg")),
                              QStringLiteral("[ \"$1\" = -hide_banner ] && exit 0\n"
                                             "for a; do last=$a; done\n"
                                             "printf partial > \"${last#file:}\"\n"
                                             "echo $$ > '%1'\nexec sleep 30")
                                  .arg(work.filePath(QStringLiteral("pid"))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   work.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
        QVERIFY(QFile::copy(m_clip, in + QStringLiteral("/clip.mkv")));
        Watcher watcher({in, QStringLiteral("--dest"), out}, env);
        QTRY_VERIFY_WITH_TIMEOUT(QFile(work.filePath(QStringLiteral("pid"))).size() > 0, 20000);
        watcher.signal(SIGINT);
        QCOMPARE(watcher.waitForExit(), 1);
        QCOMPARE(watcher.out(), QStringLiteral("Stopped\t%1/clip.mkv\t%2/clip.mp4\n").arg(in, out));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // @IN@ is a watched folder holding a clip, @FILE@ that clip.
    // Two watches of one folder into one destination convert each file once:
    // a name the other watch is writing (its empty reservation, its hidden
    // file locked) is that file's output, not a free name.
    void twoWatchesConvertEachFileOnce()
    {
        QTemporaryDir work;
        const QString in = work.filePath(QStringLiteral("in"));
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(in));
        QStringList inputs;
        for (int i = 1; i <= 6; ++i) {
            inputs << in + QStringLiteral("/clip%1.mkv").arg(i);
            QVERIFY(QFile::copy(m_clip, inputs.constLast()));
        }
        const QStringList args = {in, QStringLiteral("--dest"), out};
        Watcher first(args);
        Watcher second(args);
        const auto lines = [](Watcher &watcher) {
            return watcher.out().split(u'\n', Qt::SkipEmptyParts);
        };
        QTRY_VERIFY_WITH_TIMEOUT(lines(first).size() + lines(second).size() >= 12, 60000);
        QTest::qWait(500); // a conversion too many would have shown by now
        const QStringList all = lines(first) + lines(second);
        QCOMPARE(all.size(), 12);
        QCOMPARE(all.filter(QRegularExpression(QStringLiteral("^OK\t"))).size(), 6);
        QCOMPARE(all.filter(QRegularExpression(QStringLiteral("^Exists\t"))).size(), 6);
        QStringList outputs = QDir(out).entryList(QDir::Files | QDir::Hidden);
        outputs.sort();
        QCOMPARE(outputs, (QStringList{"clip1.mp4", "clip2.mp4", "clip3.mp4", "clip4.mp4",
                                       "clip5.mp4", "clip6.mp4"}));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("a file") << QStringList{"--watch", "@FILE@"}
                                << "--watch: not a folder: @FILE@";
        QTest::newRow("outputs into the watched folder")
            << QStringList{"--watch", "@IN@", "--dest", "@IN@"}
            << "the outputs would go into the watched folder @IN@ and be converted again; "
               "choose another --dest";
        QTest::newRow("the current folder by default")
            << QStringList{"--watch", "."}
            << "the outputs would go into the watched folder @IN@/. and be converted again; "
               "choose another --dest";
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QTemporaryDir work;
        const QString in = work.filePath(QStringLiteral("in"));
        QVERIFY(QDir().mkpath(in));
        QVERIFY(QFile::copy(m_clip, in + QStringLiteral("/clip.mkv")));
        for (QString &arg : args)
            arg.replace(QLatin1String("@IN@"), in)
                .replace(QLatin1String("@FILE@"), in + QStringLiteral("/clip.mkv"));
        QProcess p;
        p.setWorkingDirectory(in);
        p.start(QStringLiteral(AMBRELL_CLI), args);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()).section(u'\n', 0, 0),
                 QStringLiteral("ambrell-cli: ") +
                     QString(error)
                         .replace(QLatin1String("@IN@"), in)
                         .replace(QLatin1String("@FILE@"), in + QStringLiteral("/clip.mkv")));
        QCOMPARE(QDir(in).entryList(QDir::Files), QStringList{"clip.mkv"});
    }

    void helpTellsOfTheWatch()
    {
        QProcess p;
        p.start(QStringLiteral(AMBRELL_CLI), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(20000));
        const QString help = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(help.contains(QLatin1String("ambrell-cli --watch [OPTION]... FOLDER...")));
        QVERIFY(help.contains(QLatin1String("for 3 s), each once, until SIGINT or SIGTERM")));
    }
};

QTEST_GUILESS_MAIN(TestWatchCli)
#include "tst_watchcli.moc"
