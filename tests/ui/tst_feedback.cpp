/*
 * Exercises the feedback window and its helpers through the widgets a user touches, posting to a
 * local service that records each request. The named parts are looked up with part, clicked, typed
 * into or given keys, and the resulting message box is read by the handler that onNextModal
 * installs. The service starts once per run and is reset before each test, and AMBRELL_SITE points
 * the window at it. The table tests check the e-mail and reply checks directly. The other tests
 * check what is sent, which box appears and what the window keeps after a failure or a close.
 */
#include "core/identity.h"
#include "findpart.h"
#include "localservice.h"
#include "modalwatcher.h"
#include "online/feedbacklogic.h"
#include "ui/feedbackdialog.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Counts the paint events that reach one widget. It is parented to that widget, so it goes away
// with it. The int it counts into belongs to the caller and must outlive it.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *widget, int &count) : QObject(widget), m_count(count)
    {
        widget->installEventFilter(this);
    }
    // Returns false so that every paint still reaches the widget; the filter only watches.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int &m_count;
};

// What the user sees of a chosen panel: the selection's colours, sunken.
bool chosen(QFrame *panel)
{
    // The chosen panel takes the application's highlight colour as its Window colour, so comparing
    // the two tells chosen from unchosen.
    return panel->palette().color(QPalette::Window) ==
           QApplication::palette().color(QPalette::Highlight);
}

void typeMessage(FeedbackDialog &form, const QString &text)
{
    part<QPlainTextEdit>(form, "messageEdit")->setPlainText(text);
}

void typeEmail(FeedbackDialog &form, const QString &text)
{
    part<QLineEdit>(form, "emailEdit")->setText(text);
}

void click(FeedbackDialog &form, const char *name)
{
    QTest::mouseClick(part<QWidget>(form, name), Qt::LeftButton);
}
} // namespace

// Before each test, init clears the service's settings and its list of requests, so any count or
// last() on requests() sees only the posts of that test.
class TestFeedback : public QObject
{
    Q_OBJECT
    LocalService m_service;
    // Handed to the windows; the program-wide identity stays empty.
    const AppIdentity m_identity{QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                                 QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};

    // Presses Send and waits for the message box; returns its caption and
    // text ("" when none appeared within 20 s).
    QPair<QString, QString> send(FeedbackDialog &form)
    {
        // The result is shared between this function and the handler, so it stays alive for
        // whichever of the two ends last.
        auto box = std::make_shared<QPair<QString, QString>>();
        onNextModal([box](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            *box = {message->windowTitle(), message->text()};
            // Accepting closes the box, so the dialog's send path can go on and the wait loop
            // below sees the caption.
            message->accept();
        });
        click(form, "sendButton");
        QElapsedTimer waited;
        waited.start();
        // A box always has a caption here, so an empty first field means none has appeared yet;
        // qWait keeps the event loop running so the post and the box can proceed.
        while (box->first.isEmpty() && waited.elapsed() < 20000)
            QTest::qWait(10);
        return *box;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.start());
        // Set before any dialog is made, so every post goes to the local service unless a test
        // points it elsewhere.
        qputenv("AMBRELL_SITE", m_service.host().toUtf8());
    }
    void init()
    {
        // An empty configuration puts the service back into its plain answering mode after tests
        // that made it silent, refusing or delayed.
        m_service.configure({});
        m_service.clearRequests();
    }

    // The accepted rows need an @, a dot after it, ASCII only, no blanks, no second @ and no
    // trailing dot, hyphen or newline; letter case does not matter, and a@b..c still passes.
    void emails_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "user@example.com" << true;
        QTest::newRow("one-letter last part") << "a@b.c" << true;
        QTest::newRow("several dotted parts") << "x@mail.example.co.uk" << true;
        QTest::newRow("plus and dot before @") << "first.last+tag@example.com" << true;
        QTest::newRow("hyphens in domain") << "a@my-host.my-domain.org" << true;
        QTest::newRow("two dots after first label") << "a@b..c" << true;
        QTest::newRow("no dot after @") << "user@localhost" << false;
        QTest::newRow("ends with dot") << "user@example.com." << false;
        QTest::newRow("ends with hyphen") << "user@example.com-" << false;
        QTest::newRow("blank inside") << "us er@example.com" << false;
        QTest::newRow("non-ASCII letter") << "jürgen@example.com" << false;
        QTest::newRow("non-ASCII in domain") << "a@exämple.com" << false;
        QTest::newRow("trailing newline") << "a@b.c\n" << false;
        QTest::newRow("case matters not for letters") << "USER@EXAMPLE.COM" << true;
        QTest::newRow("two @") << "a@b@c.d" << false;
    }
    void emails()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        QCOMPARE(isValidEmail(email), accepted);
    }

    // Blanks before OK and any run of line breaks after it are allowed; wrong case, extra
    // characters or a second line with text make the reply fail, and so does an empty reply.
    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << "OK" << true;
        QTest::newRow("blanks before") << "  OK" << true;
        QTest::newRow("CR LF after") << "OK\r\n" << true;
        QTest::newRow("blank lines after") << "OK\n\n\r\n" << true;
        QTest::newRow("lower case") << "ok" << false;
        QTest::newRow("full stop") << "OK." << false;
        QTest::newRow("second line") << "OK\nmore" << false;
        QTest::newRow("empty") << "" << false;
    }
    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QCOMPARE(isOkReply(reply), ok);
    }

    void choicesAreExclusiveAndFinal()
    {
        FeedbackDialog form(m_identity);
        QCOMPARE(form.windowTitle(), QStringLiteral("Ambrell feedback"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        auto *like = part<QFrame>(form, "likePanel");
        auto *dislike = part<QFrame>(form, "dislikePanel");
        // The unchosen panel uses the Button colour, not the highlight.
        QCOMPARE(like->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        QVERIFY(!chosen(dislike));
        click(form, "likePanel");
        QVERIFY(chosen(like));
        QCOMPARE(like->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(like->frameShadow(), QFrame::Sunken);
        // The caption label forwards the click to its panel, as dislikeImage does below.
        click(form, "likeCaption"); // the chosen panel again: nothing changes
        QVERIFY(chosen(like));
        // Choosing the other panel takes every trace of the choice off the first one: its text
        // colour is back to normal and its frame is raised again.
        click(form, "dislikeImage");
        QVERIFY(chosen(dislike));
        QVERIFY(!chosen(like));
        QCOMPARE(like->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(like->frameShadow(), QFrame::Raised);
    }

    void emptyMessageSendsNothing()
    {
        FeedbackDialog form(m_identity);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        click(form, "likePanel");
        typeMessage(form, QStringLiteral(" \r\n\t\n  "));
        // Tabbing away first moves focus off the message edit, so that focus coming back to it
        // after Send can be observed.
        QTest::keyClick(part<QPlainTextEdit>(form, "messageEdit"), Qt::Key_Tab);
        QTRY_VERIFY(part<QLineEdit>(form, "emailEdit")->hasFocus());
        click(form, "sendButton"); // beeps; no box appears
        QVERIFY(!QApplication::activeModalWidget());
        // Focus returns to the message field, which tells the user that the text only holds
        // blanks.
        QTRY_VERIFY(part<QPlainTextEdit>(form, "messageEdit")->hasFocus());
        QVERIFY(m_service.requests().isEmpty());
    }

    void invalidEmailIsRefused()
    {
        FeedbackDialog form(m_identity);
        typeMessage(form, QStringLiteral("Nice"));
        typeEmail(form, QStringLiteral("no-at-sign"));
        // The address is refused before any post, so the service records nothing.
        QCOMPARE(send(form),
                 qMakePair(QStringLiteral("Failure"), QStringLiteral("Invalid e-mail address!")));
        QVERIFY(m_service.requests().isEmpty());
    }

    void sentFormAndSuccess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("scheme");
        // Both rows use a service in plain-only mode, so the recorded request is expected over
        // http. The first row's padded address is also expected to be trimmed.
        QTest::newRow("http fallback, with e-mail") << "plain-only"
                                                    << "  me@example.com "
                                                    << "http";
        QTest::newRow("http fallback, no e-mail") << "plain-only"
                                                  << ""
                                                  << "http";
    }
    void sentFormAndSuccess()
    {
        QFETCH(QString, mode);
        QFETCH(QString, email);
        QFETCH(QString, scheme);
        m_service.configure({{QStringLiteral("mode"), mode},
                             {QStringLiteral("reply"), QStringLiteral(" OK\r\n\r\n")}});
        // QPointer because a successful send closes and deletes the window; the pointer turns null
        // then.
        QPointer<FeedbackDialog> form = new FeedbackDialog(m_identity);
        form->show();
        click(*form, "likePanel");
        // Leading and trailing blanks and line breaks are trimmed. The inner break is sent as
        // %0D%0A, and the chosen panel's sentence comes first, followed by a lone %0D, as the
        // expected body shows.
        typeMessage(*form, QStringLiteral("\n Grüße,\nline two \n"));
        typeEmail(*form, email);
        const auto box = send(*form);
        QCOMPARE(box.first, QStringLiteral("Success"));
        QCOMPARE(box.second, QStringLiteral("Your feedback is received.\n\nThank you!"));
        QTRY_VERIFY(!form); // closed and freed
        const QJsonObject request = m_service.requests().last().toObject();
        QCOMPARE(request[QStringLiteral("scheme")].toString(), scheme);
        QCOMPARE(request[QStringLiteral("path")].toString(), QStringLiteral("/php/feedback.php"));
        QString expected =
            QStringLiteral("cmd=feedback&appname=NORVELT+-+Ambrell&version=2.5&"
                           "feedback=I+like+it%21%0DGr%C3%BC%C3%9Fe%2C%0D%0Aline+two");
        // An empty address adds no email field at all. A given one is trimmed, and its @ is sent
        // as %40.
        if (!email.isEmpty())
            expected += QStringLiteral("&email=me%40example.com");
        QCOMPARE(request[QStringLiteral("body")].toString(), expected);
    }

    void successOverHttps()
    {
        m_service.reply(QStringLiteral("OK"));
        QPointer<FeedbackDialog> form = new FeedbackDialog(m_identity);
        // With the service's CA file in the post options, one request arrives and it comes over
        // https, so no second try over http is made.
        form->setPostOptions(FormPostOptions{m_service.caFile()});
        typeMessage(*form, QStringLiteral("Hi"));
        QCOMPARE(send(*form).first, QStringLiteral("Success"));
        QCOMPARE(m_service.requests().size(), 1);
        QCOMPARE(m_service.requests()[0].toObject()[QStringLiteral("scheme")].toString(),
                 QStringLiteral("https"));
        delete form;
    }

    void failureKeepsEverything_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("maxMs");
        // The silent row's limit allows two full feedback timeouts plus 1.5 s. The other rows must
        // fail within 4 s.
        QTest::newRow("reply not OK") << "normal"
                                      << "OK." << 4000;
        QTest::newRow("both schemes fail") << "refuse"
                                           << "" << 4000;
        QTest::newRow("server never answers") << "silent"
                                              << "" << 2 * kFeedbackTimeoutMs + 1500;
    }
    void failureKeepsEverything()
    {
        QFETCH(QString, mode);
        QFETCH(QString, reply);
        QFETCH(int, maxMs);
        // The refuse row points the site at a port with nothing listening, so every connection is
        // refused outright.
        const QString host = mode == QLatin1String("refuse")
                                 ? QStringLiteral("127.0.0.1:%1").arg(LocalService::closedPort())
                                 : m_service.host();
        qputenv("AMBRELL_SITE", host.toUtf8());
        m_service.configure({{QStringLiteral("mode"), mode}, {QStringLiteral("reply"), reply}});
        FeedbackDialog form(m_identity);
        form.show();
        click(form, "dislikePanel");
        typeMessage(form, QStringLiteral("It crashed"));
        typeEmail(form, QStringLiteral("me@example.com"));
        QElapsedTimer timer;
        timer.start();
        const auto box = send(form);
        // On failure the elapsed milliseconds are printed as the message.
        QVERIFY2(timer.elapsed() < maxMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(box.first, QStringLiteral("Failure"));
        QCOMPARE(box.second,
                 QStringLiteral("Something went wrong. Your feedback could not be delivered.\n\n"
                                "Please try again later."));
        // A failed send leaves the window open with the text, address and choice as they were, and
        // the busy cursor gone.
        QVERIFY(form.isVisible());
        QCOMPARE(part<QPlainTextEdit>(form, "messageEdit")->toPlainText(),
                 QStringLiteral("It crashed"));
        QCOMPARE(part<QLineEdit>(form, "emailEdit")->text(), QStringLiteral("me@example.com"));
        QVERIFY(chosen(part<QFrame>(form, "dislikePanel")));
        QVERIFY(!QApplication::overrideCursor());
        // The site is put back for the tests that follow, since init does not reset the
        // environment.
        qputenv("AMBRELL_SITE", m_service.host().toUtf8());
    }

    // Right and middle clicks choose nothing; a left press released outside
    // the panel neither.
    void onlyALeftClickChooses()
    {
        FeedbackDialog form(m_identity);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *like = part<QFrame>(form, "likePanel");
        auto *dislike = part<QFrame>(form, "dislikePanel");
        QTest::mouseClick(like, Qt::RightButton);
        QTest::mouseClick(part<QLabel>(form, "dislikeImage"), Qt::MiddleButton);
        QVERIFY(!chosen(like));
        QVERIFY(!chosen(dislike));
        // The press lands inside the panel and the release 20 px left of its edge, so no click is
        // counted.
        QTest::mousePress(like, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(like, Qt::LeftButton, {}, QPoint(-20, 5));
        QVERIFY(!chosen(like));
        QTest::mouseClick(like, Qt::LeftButton);
        QVERIFY(chosen(like));
    }

    // While a server that never answers is asked, the window goes on
    // painting and its timers fire; Send is off and the cursor busy.
    void keepsAnsweringWhileSending()
    {
        m_service.configure({{QStringLiteral("mode"), QStringLiteral("silent")}});
        FeedbackDialog form(m_identity);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *message = part<QPlainTextEdit>(form, "messageEdit");
        const auto *sendButton = part<QPushButton>(form, "sendButton");
        typeMessage(form, QStringLiteral("Hello"));
        int ticks = 0, paints = 0, paintsWhileSending = 0;
        bool sawBusy = false;
        QTimer timer;
        // Context &form ties the lambda to the window, so no tick runs after the window is gone.
        connect(&timer, &QTimer::timeout, &form, [&] {
            ++ticks;
            // A disabled Send marks the post as under way; at each such tick the cursor shape is
            // noted, and so is the paint count reached so far.
            if (!sendButton->isEnabled()) {
                sawBusy = QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::BusyCursor;
                paintsWhileSending = paints;
            }
            // Asks for a repaint at every tick, so paints only keep rising while the event loop
            // keeps running during the send.
            message->viewport()->update();
        });
        PaintCounter counter(message->viewport(), paints);
        timer.start(50);
        const auto box = send(form);
        QCOMPARE(box.first, QStringLiteral("Failure"));
        // Each tick is 50 ms, so 40 ticks take at least 2000 ms of running timers while send
        // waits.
        QVERIFY2(ticks >= 40, qPrintable(QString::number(ticks))); // 3 s of waiting
        QVERIFY2(paintsWhileSending >= 20, qPrintable(QString::number(paintsWhileSending)));
        QVERIFY(sawBusy);
        // Once the failure box is accepted, Send is enabled again and the override cursor is gone.
        QVERIFY(sendButton->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Closed while its post is under way: no crash, no box afterwards.
    void closedWhileSending()
    {
        // The service holds its reply back, so the post is still under way when Escape arrives.
        m_service.configure({{QStringLiteral("delay"), 1}, {QStringLiteral("reply"), "OK"}});
        QPointer<FeedbackDialog> form = new FeedbackDialog(m_identity);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        typeMessage(*form, QStringLiteral("Bye"));
        click(*form, "sendButton");
        // postsRunning is static, so it can be asked after the window itself is deleted.
        QVERIFY(FeedbackDialog::postsRunning());
        QTest::keyClick(part<QPlainTextEdit>(*form, "messageEdit"), Qt::Key_Escape);
        QTRY_VERIFY(!form);
        QVERIFY(!QApplication::overrideCursor());
        // Waits up to 10 s for the post to end on its own. The further 100 ms lets any late reply
        // raise a box, which must not happen.
        QTRY_VERIFY_WITH_TIMEOUT(!FeedbackDialog::postsRunning(), 10000);
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget());
        // The one request still reached the service; closing only drops the answer.
        QCOMPARE(m_service.requests().size(), 1);
    }

    void escapeCloses()
    {
        // Escape closes and deletes the window from each field that can hold focus, including the
        // button.
        for (const char *name : {"messageEdit", "emailEdit", "sendButton"}) {
            QPointer<FeedbackDialog> form = new FeedbackDialog(m_identity);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            auto *target = part<QWidget>(*form, name);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            QTRY_VERIFY(!form);
        }
        // None of the three windows posted anything.
        QVERIFY(m_service.requests().isEmpty());
    }
};

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
