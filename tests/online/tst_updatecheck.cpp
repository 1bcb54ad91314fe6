/*
 * Tests the update check and its helpers against LocalService, a local server that serves HTTPS
 * and HTTP and whose reply, mode and recorded requests each test sets. Each check runs
 * synchronously through runUpdateCheck with an UpdateCheckEnvironment from env(), which fixes the
 * title, version, date, machine id, locale and OS text and hands over the test's own
 * SettingsStore. init() gives every test and data row a fresh store file and resets the service
 * and the date, so counters and stored keys start empty. The remaining tests call the parsing,
 * storage, hashing, note, platform-id and download-address helpers directly, without the network.
 */
#include "localservice.h"
#include "online/downloadaddress.h"
#include "online/formpost.h"
#include "online/helpers.h"
#include "online/updatecheck.h"
#include "platform/systeminfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// A reply of four CRLF lines: version, download address, a third line whose text is not used, and
// the result flag.
const QString kValid =
    QStringLiteral("<version>9.9</version>\r\n<url>https://dl.test/ambrell.deb</url>\r\n"
                   "ignored\r\n<result>1</result>\r\n");

// Builds a four-line reply with LF endings and an empty third line, so each row changes only the
// version or the result.
QString replyFor(const QString &version, const QString &result = QStringLiteral("1"))
{
    return QStringLiteral(
               "<version>%1</version>\n<url>http://dl.test/a</url>\n\n<result>%2</result>")
        .arg(version, result);
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
    LocalService m_service;
    QTemporaryDir m_dir;
    // The day text returned by e.today; a test moves to another day by assigning a new value here.
    QString m_today = QStringLiteral("13.12.26");
    // Created in init() and returned by openStore, so each test reads back exactly what the check
    // wrote.
    std::shared_ptr<SettingsStore> m_store;

    // Every field is a fixed value or a lambda, so requests and stored keys are predictable; only
    // siteHost varies between tests.
    UpdateCheckEnvironment env(const QString &host)
    {
        UpdateCheckEnvironment e;
        e.title = QStringLiteral("NORVELT - Ambrell");
        e.versionText = QStringLiteral("2.5");
        e.siteHost = host;
        // The service's CA file is passed to each form post, so HTTPS to the local service
        // verifies.
        const QString ca = m_service.caFile();
        // Captures the CA path by value, so the lambda does not depend on this function's locals
        // once it returns.
        e.formPost = [ca](const QString &url, const QStringList &fields, int timeoutMs) {
            return postForm(url, fields, timeoutMs, FormPostOptions{ca});
        };
        e.today = [this] { return m_today; };
        e.machineGuid = [] { return QStringLiteral("0f0e0d0c-0b0a-4908-8706-050403020100"); };
        e.localeName = [] { return QStringLiteral("en-US"); };
        e.osDescription = [] {
            return QStringLiteral(
                "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)");
        };
        // Ignores the path the check asks for and always returns the test's store.
        e.openStore = [this](const QString &) { return m_store; };
        return e;
    }

    // An empty host means the local service; bothDown passes a closed port instead.
    std::unique_ptr<UpdateCheckResults> check(const QString &host = {})
    {
        auto results = std::make_unique<UpdateCheckResults>();
        runUpdateCheck(*results, env(host.isEmpty() ? m_service.host() : host));
        return results;
    }

    QString stored(const char *name)
    {
        return m_store->readString(QStringLiteral("Settings"), QLatin1String(name),
                                   QStringLiteral("<none>"));
    }

private slots:
    // The service is started once and shared by every test; init() only reconfigures it.
    void initTestCase() { QVERIFY(m_service.start()); }
    void init()
    {
        // The file name comes from the test function and the data tag, with spaces turned into
        // underscores. Each row therefore gets a new, empty file inside the shared temporary
        // folder.
        m_store = SettingsStore::atFile(m_dir.filePath(
            QStringLiteral("%1-%2.ini")
                .arg(QLatin1String(QTest::currentTestFunction()),
                     QLatin1String(QTest::currentDataTag()).toString().replace(u' ', u'_'))));
        // An empty configuration drops any mode or delay from the previous test, and clearing the
        // log makes request counts start at zero.
        m_service.configure({});
        m_service.clearRequests();
        m_today = QStringLiteral("13.12.26");
    }

    // The first check of a day over HTTPS. It stores the day, a count of 1 and the offered
    // version.
    void validReplyAnnouncesAndCounts()
    {
        m_service.reply(kValid);
        const auto r = check();
        QVERIFY(r->finished);
        QVERIFY(!r->errors.failed);
        QVERIFY(r->updateAvailable);
        QVERIFY(r->replyOverHttps);
        QCOMPARE(r->latestVersion, QStringLiteral("9.9"));
        QCOMPARE(r->downloadUrl, QStringLiteral("https://dl.test/ambrell.deb"));
        QCOMPARE(stored("LastUpdateCheck"), m_today);
        QCOMPARE(stored("LastUpdateCheckCount"), QStringLiteral("1"));
        QCOMPARE(stored("CurrentVersion"), QStringLiteral("9.9"));
        const QJsonArray requests = m_service.requests();
        QCOMPARE(requests.size(), 1);
        const QJsonObject request = requests[0].toObject();
        QCOMPARE(request[QStringLiteral("path")].toString(), QStringLiteral("/php/check2.php"));
        QCOMPARE(request[QStringLiteral("scheme")].toString(), QStringLiteral("https"));
        // The body is form-encoded: splitting on '&' and taking the text before '=' gives the
        // field names in the order they were sent.
        const QStringList fields = request[QStringLiteral("body")].toString().split(u'&');
        QStringList names;
        for (const QString &f : fields)
            names << f.section(u'=', 0, 0);
        QCOMPARE(names, (QStringList{"cmd", "appname", "version", "os", "local", "guid"}));
        // Form encoding turns spaces into '+', so "NORVELT - Ambrell" is sent as
        // "NORVELT+-+Ambrell".
        QCOMPARE(fields[1], QStringLiteral("appname=NORVELT+-+Ambrell"));
        QCOMPARE(fields[2], QStringLiteral("version=2.5"));
    }

    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("announced");
        QTest::newRow("ERROR") << "ERROR: database down" << false << false;
        // The first line now starts with "ERROR", so the reply is refused even though the valid
        // lines follow.
        QTest::newRow("ERROR with valid lines") << "ERROR" + kValid.mid(0) << false << false;
        QTest::newRow("three lines") << "<version>9.9</version>\n<url>x</url>\n" << false << false;
        QTest::newRow("result 2") << replyFor("9.9", "2") << false << false;
        QTest::newRow("result in capitals")
            << "<version>9.9</version>\n\n\n<RESULT>1</RESULT>" << false << false;
        // Only result 2 and a capitalised tag make a reply invalid here. Result 0 is accepted and
        // announced like 1.
        QTest::newRow("result 0 counts like 1") << replyFor("9.9", "0") << true << true;
        // A valid reply is announced even when its version is lower than 2.5 (the 1.0 row), but
        // not when it equals 2.5. Blanks, text or the "beyond 32 bits" form keep the reply valid
        // and counted but announce nothing.
        QTest::newRow("own version") << replyFor("2.5") << true << false;
        QTest::newRow("lower version") << replyFor("1.0") << true << true;
        QTest::newRow("beta") << replyFor("2.6 beta") << true << false;
        QTest::newRow("blank after the version") << replyFor("2.6 ") << true << false;
        QTest::newRow("blank inside a part") << replyFor("2. 6") << true << false;
        QTest::newRow("blank before the version") << replyFor(" 2.6") << true << false;
        QTest::newRow("beyond 32 bits") << replyFor("4294.967296") << true << false;
        // Bare CR line endings are split like LF and CRLF.
        QTest::newRow("CR only lines")
            << "<version>3.0</version>\r<url>u</url>\r\r<result>1</result>" << true << true;
    }
    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        QFETCH(bool, announced);
        m_service.reply(reply);
        const auto r = check();
        QCOMPARE(r->updateAvailable, announced);
        QCOMPARE(!r->errors.failed, valid);
        // Only a valid reply bumps the daily count. Every invalid row leaves the key absent.
        QCOMPARE(stored("LastUpdateCheckCount"),
                 valid ? QStringLiteral("1") : QStringLiteral("<none>"));
        if (valid)
            QCOMPARE(stored("CurrentVersion"),
                     tagValue(reply.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).at(0),
                              QStringLiteral("version")));
        else
            QCOMPARE(stored("CurrentVersion"), QStringLiteral("<none>"));
    }

    void httpsDownHttpAnswers()
    {
        // "plain-only" makes HTTPS fail, so only the HTTP fallback gets an answer.
        m_service.configure({{QStringLiteral("mode"), QStringLiteral("plain-only")},
                             {QStringLiteral("reply"), kValid}});
        const auto r = check();
        QVERIFY(r->updateAvailable);
        QVERIFY(!r->replyOverHttps);
        QVERIFY(!r->errors.failed); // the fallback's success cleared the HTTPS note
        QCOMPARE(m_service.requests().last().toObject()[QStringLiteral("scheme")].toString(),
                 QStringLiteral("http"));
    }

    // An update service that answers only after 14 s: the attempt is given
    // up at the 10 s time-out, counting from the sent request.
    void lateReplyIsNoReply()
    {
        // The delay of 14 s is longer than the time-out. The elapsed time must be at least
        // kCheckTimeoutMs and less than 1.5 s over it, so the attempt ends at the time-out and
        // waits for nothing else.
        m_service.configure({{QStringLiteral("mode"), QStringLiteral("plain-only")},
                             {QStringLiteral("delay"), 14},
                             {QStringLiteral("reply"), kValid}});
        QElapsedTimer timer;
        timer.start();
        const auto r = check();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= kCheckTimeoutMs && elapsed < kCheckTimeoutMs + 1500,
                 qPrintable(QString::number(elapsed)));
        QVERIFY(!r->updateAvailable);
        // The HTTP note holds its header and a CR, and the failed attempt is not counted.
        QVERIFY(r->errors.notes.contains(QStringLiteral("HTTP Response:\r")));
        QCOMPARE(stored("LastUpdateCheckCount"), QStringLiteral("<none>"));
    }

    void bothDown()
    {
        // Neither scheme can connect on a closed port.
        const auto r = check(QStringLiteral("127.0.0.1:%1").arg(LocalService::closedPort()));
        QVERIFY(r->finished);
        QVERIFY(!r->updateAvailable);
        // The HTTPS note comes first, then the HTTP note after a blank separator of two CRs, as in
        // the notes joined in md5AndNotes.
        QVERIFY(r->errors.notes.startsWith(QStringLiteral("HTTPS Response:\r")));
        QVERIFY(r->errors.notes.contains(QStringLiteral("\r\rHTTP Response:\r")));
        // A failed check does not record the day either.
        QCOMPARE(stored("LastUpdateCheck"), QStringLiteral("<none>"));
    }

    // The program's own check, deleted while the server holds its request
    // (the window closes): it is stopped and joined, so its results are in
    // when the delete returns, and it counted nothing.
    void deletedCheckIsStoppedAndJoined()
    {
        // In "silent" mode the server takes the request and never answers, so the check stays
        // blocked in it.
        m_service.configure({{QStringLiteral("mode"), QStringLiteral("silent")}});
        // The system environment uses the real platform callbacks and a form post without the test
        // CA.
        UpdateCheckEnvironment system = UpdateCheckEnvironment::system(
            QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5"));
        system.siteHost = m_service.host(); // https fails on its certificate: http is held
        system.openStore = [this](const QString &) { return m_store; };
        UpdateCheckResults results;
        auto check = std::make_unique<UpdateCheck>(system);
        // A direct connection runs the lambda in whichever thread emits checked, so results is
        // filled before the delete returns.
        connect(
            check.get(), &UpdateCheck::checked, this,
            [&results](const UpdateCheckResults &r) { results = r; }, Qt::DirectConnection);
        check->start();
        // Waits until the HTTP request is held by the server before deleting the check.
        QTRY_COMPARE_WITH_TIMEOUT(m_service.requests().size(), 1, 20000);
        check.reset();
        QVERIFY(results.finished);
        QVERIFY(results.errors.failed);
        QVERIFY2(results.errors.notes.endsWith(QLatin1String("HTTP Response:\rstopped")),
                 qPrintable(results.errors.notes));
        QCOMPARE(stored("LastUpdateCheck"), QStringLiteral("<none>"));
        // Still one request: a stopped check sends no further attempt.
        QCOMPARE(m_service.requests().size(), 1);
    }

    void showUpdateSetting_data()
    {
        QTest::addColumn<QString>("showUpdate");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("setting");
        // ShowUpdate 0 sends nothing. 2 sends and counts the check but never announces. A value
        // that is not a whole number reads as 1 and is reported as 1.
        QTest::newRow("0: no request") << "0" << 0 << false << 0;
        QTest::newRow("2: counted, never shown") << "2" << 1 << false << 2;
        QTest::newRow("garbage reads as 1") << "abc" << 1 << true << 1;
    }
    void showUpdateSetting()
    {
        QFETCH(QString, showUpdate);
        QFETCH(int, requests);
        QFETCH(bool, announced);
        QFETCH(int, setting);
        m_service.reply(kValid);
        m_store->writeString(QStringLiteral("Settings"), QStringLiteral("ShowUpdate"), showUpdate);
        m_store->writeString(QStringLiteral("Settings"), QStringLiteral("LastUpdateCheckCount"),
                             QString());
        const auto r = check();
        QCOMPARE(m_service.requests().size(), requests);
        QCOMPARE(r->updateAvailable, announced);
        QCOMPARE(r->showUpdateSetting, setting);
        QCOMPARE(stored("LastUpdateCheckCount"), requests ? QStringLiteral("1") : QString());
    }

    // Six checks on one day: checks 1 to 4 announce, check 5 is sent and counted but not shown,
    // and check 6 sends nothing, so there are 5 requests and the count is 5. On the next day the
    // count restarts at 1 and the update is announced again.
    void dailyCountAcrossDays()
    {
        m_service.reply(kValid);
        QList<bool> shown;
        for (int start = 1; start <= 6; ++start)
            shown << check()->updateAvailable;
        QCOMPARE(shown, (QList<bool>{true, true, true, true, false, false}));
        QCOMPARE(m_service.requests().size(), 5);
        QCOMPARE(stored("LastUpdateCheckCount"), QStringLiteral("5"));
        m_today = QStringLiteral("14.12.26");
        QVERIFY(check()->updateAvailable);
        QCOMPARE(stored("LastUpdateCheckCount"), QStringLiteral("1"));
        QCOMPARE(stored("LastUpdateCheck"), m_today);
    }

    void storeFaultsGiveDefaults()
    {
        // Garbled text.
        const QString garbled = m_dir.filePath(QStringLiteral("garbled.ini"));
        QFile f(garbled);
        f.open(QIODevice::WriteOnly);
        // Bytes that are neither valid UTF-8 nor valid INI structure, with a broken section header
        // and an empty key.
        f.write("\xff\xfe[Settings\n=\n\x01\x02 ShowUpdate\n[[[");
        f.close();
        auto store = SettingsStore::atFile(garbled);
        QCOMPARE(store->readInteger(QStringLiteral("Settings"), QStringLiteral("ShowUpdate"), 1),
                 1);
        QCOMPARE(store->readString(QStringLiteral("Settings"), QStringLiteral("LastUpdateCheck"),
                                   QString()),
                 QString());
        // A folder that cannot be made (its parent is a file), even for root.
        const QString unwritable = garbled + QStringLiteral("/sub/key.ini");
        // Writing below a path whose parent is a file fails without any signal to the caller, and
        // a fresh store at that path still reads the default.
        SettingsStore::atFile(unwritable)
            ->writeInteger(QStringLiteral("Settings"), QStringLiteral("ShowUpdate"), 0);
        store = SettingsStore::atFile(unwritable);
        QCOMPARE(store->readInteger(QStringLiteral("Settings"), QStringLiteral("ShowUpdate"), 1),
                 1);
        // A store that can neither read nor write still lets the check run: ShowUpdate reads as 1,
        // so the update is announced.
        m_store = std::move(store);
        m_service.reply(kValid);
        QVERIFY(check()->updateAvailable);
    }

    void storeValues()
    {
        m_store->writeInteger(QStringLiteral("Settings"), QStringLiteral("N"), -42);
        QCOMPARE(m_store->readInteger(QStringLiteral("Settings"), QStringLiteral("N"), 0), -42);
        m_store->writeString(QStringLiteral("Settings"), QStringLiteral("Day"),
                             QStringLiteral("Dec 13, 2026"));
        QCOMPARE(m_store->readString(QStringLiteral("Settings"), QStringLiteral("Day"), QString()),
                 QStringLiteral("Dec 13, 2026"));
        QCOMPARE(m_store->readInteger(QStringLiteral("Other"), QStringLiteral("N"), 7), 7);
        // Only whole numbers, nothing around them.
        for (const char *text : {"0 ", " 0", "1.0", "0x1", "", "99999999999"}) {
            m_store->writeString(QStringLiteral("Settings"), QStringLiteral("N"),
                                 QLatin1String(text));
            QCOMPARE(m_store->readInteger(QStringLiteral("Settings"), QStringLiteral("N"), 7), 7);
        }
        QVERIFY(SettingsStore::userFile().endsWith(QStringLiteral("/ambrell/ambrell.conf")));
        // The earlier location joins the given name with an ".ini" ending under the
        // SOFTWARE/Microsoft/VS/ServiceModules folders.
        QVERIFY(SettingsStore::earlierFileFor(QStringLiteral("ABC"))
                    .endsWith(QStringLiteral("/SOFTWARE/Microsoft/VS/ServiceModules/ABC.ini")));
    }

    void tagValues_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        // tagValue finds only a lowercase tag at the very start of the line; capitals in the line
        // or a leading space give "". The tag argument itself is lowered ("RESULT" finds
        // "<result>"), and blanks between the tags are kept.
        QTest::newRow("plain") << "<version>2.6</version>"
                               << "version"
                               << "2.6";
        QTest::newRow("capital tags in line") << "<VERSION>2.6</VERSION>"
                                              << "version"
                                              << "";
        QTest::newRow("leading space") << " <version>2.6</version>"
                                       << "version"
                                       << "";
        QTest::newRow("empty between") << "<version></version>"
                                       << "version"
                                       << "";
        QTest::newRow("tag argument lowered") << "<result>1</result>"
                                              << "RESULT"
                                              << "1";
        QTest::newRow("spaces kept") << "<url> a b </url>"
                                     << "url"
                                     << " a b ";
        QTest::newRow("empty tag") << "<>x</>"
                                   << ""
                                   << "";
    }
    void tagValues()
    {
        QFETCH(QString, line);
        QFETCH(QString, tag);
        QFETCH(QString, value);
        QCOMPARE(tagValue(line, tag), value);
    }

    void md5AndNotes()
    {
        // Empty input gives the known digest of zero bytes, written as 32 uppercase hex digits.
        QCOMPARE(md5Hex(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
        QCOMPARE(md5Hex(QStringLiteral("NORVELT - Ambrell")).size(), 32);
        // "é", "ü" and "?" all hash the same, so the title's non-ASCII letters do not change the
        // digest.
        QCOMPARE(md5Hex(QStringLiteral("Ambrell é")), md5Hex(QStringLiteral("Ambrell ü")));
        QCOMPARE(md5Hex(QStringLiteral("Ambrell é")), md5Hex(QStringLiteral("Ambrell ?")));
        CheckErrorReport report;
        // A note of only blanks is dropped and does not set failed.
        report.addNote(QStringLiteral("  \t"));
        QVERIFY(!report.failed);
        report.addNote(QStringLiteral("A"));
        report.addNote(QStringLiteral(" B"));
        // Notes are joined with two CRs, and a note's own leading blank is kept.
        QCOMPARE(report.notes, QStringLiteral("A\r\r B"));
        report.clearNotes();
        QVERIFY(!report.failed);
        QVERIFY(report.notes.isEmpty());
    }

    void machineIdNeverRaw()
    {
        const QByteArray raw("0123456789abcdef0123456789abcdef");
        // The id is derived from the raw machine id and the app name. It has the version-4 UUID
        // form, does not show the raw id's first 8 characters, and differs for another app name;
        // raw input that is too short gives an empty id.
        const QString id = Platform::appSpecificIdFrom(raw, "NORVELT.Ambrell.update-check");
        QVERIFY(QRegularExpression(
                    QStringLiteral(
                        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(id)
                    .hasMatch());
        QVERIFY(!QString(id).remove(u'-').contains(QString::fromLatin1(raw.left(8))));
        QVERIFY(id != Platform::appSpecificIdFrom(raw, "another.app"));
        QCOMPARE(Platform::appSpecificIdFrom("short", "x"), QString());
        // The kernel release "6.1.0-18-amd64" is reduced to version 6.1, build 0, and the 64-bit
        // flag adds "64-bit Edition".
        QCOMPARE(Platform::osDescriptionFrom(QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                                             QStringLiteral("6.1.0-18-amd64"), true),
                 QStringLiteral(
                     "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)"));
    }

    void downloadAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("overHttps");
        QTest::addColumn<QString>("opened");
        const QString home = QStringLiteral("http://www.site.test/");
        // An address from a reply received over HTTPS may point to any HTTPS host. Over HTTP, only
        // the site's own host is opened, even for an HTTPS address.
        QTest::newRow("https reply, foreign https host")
            << "https://cdn.other.test/a.deb" << true << "https://cdn.other.test/a.deb";
        QTest::newRow("http reply, own host")
            << "http://www.site.test/dl/a.deb" << false << "http://www.site.test/dl/a.deb";
        QTest::newRow("http reply, foreign host") << "https://evil.test/a" << false << home;
        // The user-info part makes the real host "evil.test", so the site's home page is used
        // instead.
        QTest::newRow("http reply, look-alike user info")
            << "http://www.site.test@evil.test/" << false << home;
        // Other schemes, an empty address or one without a host always fall back to the home page.
        QTest::newRow("file scheme") << "file:///etc/passwd" << true << home;
        QTest::newRow("desktop-file handler") << "steam://run/1" << true << home;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << home;
        QTest::newRow("empty") << "" << true << home;
        QTest::newRow("no host") << "http:///x" << true << home;
    }
    void downloadAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, overHttps);
        QFETCH(QString, opened);
        QCOMPARE(chooseDownloadAddress(url, overHttps, QStringLiteral("www.site.test")),
                 QUrl(opened));
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
