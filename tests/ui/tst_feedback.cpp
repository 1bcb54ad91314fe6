#include "core/identity.h"
#include "localservice.h"
#include "modalwatcher.h"
#include "online/feedbacklogic.h"
#include "ui/feedback.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestFeedback : public QObject
{
    Q_OBJECT
    LocalService m_service;

    // Opens a window, fills it, presses Send; returns the message box's
    // caption and text ("" when none appeared).
    QPair<QString, QString> send(TFeedbackForm &form)
    {
        QPair<QString, QString> box;
        onNextModal([&](QWidget *w) {
            auto *message = qobject_cast<QMessageBox *>(w);
            box = {message->windowTitle(), message->text()};
            message->accept();
        });
        form.BitBtn1->click();
        return box;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_service.start());
        qputenv("AMBRELL_SITE", m_service.host().toUtf8());
        AppIdentity = {QStringLiteral("NORVELT"), QStringLiteral("Ambrell"),
                       QStringLiteral("NORVELT - Ambrell"), QStringLiteral("2.5")};
    }
    void init()
    {
        m_service.configure({});
        m_service.clearRequests();
    }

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
        QCOMPARE(IsValidEmail(email), accepted);
    }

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
        QCOMPARE(IsOkReply(reply), ok);
    }

    void choicesAreExclusiveAndFinal()
    {
        TFeedbackForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Ambrell feedback"));
        QCOMPARE(form.size(), QSize(525, 326));
        QVERIFY(!TFeedbackForm::isChosen(form.Panel4));
        QVERIFY(!TFeedbackForm::isChosen(form.Panel5));
        form.Image1Click();
        QVERIFY(TFeedbackForm::isChosen(form.Panel4));
        QCOMPARE(form.Panel4->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Highlight));
        QCOMPARE(form.Panel4->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(form.Panel4->frameShadow(), QFrame::Sunken);
        form.Image1Click(); // the chosen panel again: nothing changes
        QVERIFY(TFeedbackForm::isChosen(form.Panel4));
        QTest::mouseClick(form.Image2, Qt::LeftButton);
        QVERIFY(TFeedbackForm::isChosen(form.Panel5));
        QVERIFY(!TFeedbackForm::isChosen(form.Panel4));
        QCOMPARE(form.Panel4->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(form.Panel4->frameShadow(), QFrame::Raised);
    }

    void emptyMessageSendsNothing()
    {
        TFeedbackForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Image1Click();
        form.Memo1->setPlainText(QStringLiteral(" \r\n\t\n  "));
        form.Edit1->setFocus();
        form.BitBtn1->click(); // beeps; no box appears
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(form.Memo1->hasFocus());
        QVERIFY(m_service.requests().isEmpty());
    }

    void invalidEmailIsRefused()
    {
        TFeedbackForm form;
        form.Memo1->setPlainText(QStringLiteral("Nice"));
        form.Edit1->setText(QStringLiteral("no-at-sign"));
        QCOMPARE(send(form),
                 qMakePair(QStringLiteral("Failure"), QStringLiteral("Invalid e-mail address!")));
        QVERIFY(m_service.requests().isEmpty());
    }

    void sentFormAndSuccess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("scheme");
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
        QPointer<TFeedbackForm> form = new TFeedbackForm;
        form->show();
        form->Image1Click();
        form->Memo1->setPlainText(QStringLiteral("\n Grüße,\nline two \n"));
        form->Edit1->setText(email);
        const auto box = send(*form);
        QCOMPARE(box.first, QStringLiteral("Success"));
        QCOMPARE(box.second, QStringLiteral("Your feedback is received.\n\nThank you!"));
        QTRY_VERIFY(!form); // closed and freed
        const QJsonObject request = m_service.requests().last().toObject();
        QCOMPARE(request[QStringLiteral("scheme")].toString(), scheme);
        QCOMPARE(request[QStringLiteral("path")].toString(), QStringLiteral("/php/feedback.php"));
        QString expected = QStringLiteral("cmd=feedback&appname=NORVELT+-+Ambrell&version=2.5&"
                                          "feedback=I+like+it%21%0DGr%C3%BC%C3%9Fe%2C%0Aline+two");
        if (!email.isEmpty())
            expected += QStringLiteral("&email=me%40example.com");
        QCOMPARE(request[QStringLiteral("body")].toString(), expected);
    }

    void successOverHttps()
    {
        m_service.reply(QStringLiteral("OK"));
        QPointer<TFeedbackForm> form = new TFeedbackForm;
        form->setPostOptions(FormPostOptions{m_service.caFile()});
        form->Memo1->setPlainText(QStringLiteral("Hi"));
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
        QTest::newRow("reply not OK") << "normal"
                                      << "OK." << 4000;
        QTest::newRow("both schemes fail") << "refuse"
                                           << "" << 4000;
        QTest::newRow("server never answers") << "silent"
                                              << "" << 16000;
    }
    void failureKeepsEverything()
    {
        QFETCH(QString, mode);
        QFETCH(QString, reply);
        QFETCH(int, maxMs);
        const QString host = mode == QLatin1String("refuse")
                                 ? QStringLiteral("127.0.0.1:%1").arg(LocalService::closedPort())
                                 : m_service.host();
        qputenv("AMBRELL_SITE", host.toUtf8());
        m_service.configure({{QStringLiteral("mode"), mode}, {QStringLiteral("reply"), reply}});
        TFeedbackForm form;
        form.show();
        form.Image2Click();
        form.Memo1->setPlainText(QStringLiteral("It crashed"));
        form.Edit1->setText(QStringLiteral("me@example.com"));
        QElapsedTimer timer;
        timer.start();
        const auto box = send(form);
        QVERIFY2(timer.elapsed() < maxMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(box.first, QStringLiteral("Failure"));
        QCOMPARE(box.second,
                 QStringLiteral("Something went wrong. Your feedback could not be delivered.\n\n"
                                "Please try again later."));
        QVERIFY(form.isVisible());
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("It crashed"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("me@example.com"));
        QVERIFY(TFeedbackForm::isChosen(form.Panel5));
        QVERIFY(!QApplication::overrideCursor());
        qputenv("AMBRELL_SITE", m_service.host().toUtf8());
    }

    void escapeCloses()
    {
        for (int i = 0; i < 3; ++i) {
            QPointer<TFeedbackForm> form = new TFeedbackForm;
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QWidget *target = i == 0   ? static_cast<QWidget *>(form->Memo1)
                              : i == 1 ? static_cast<QWidget *>(form->Edit1)
                                       : form->BitBtn1;
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            QTRY_VERIFY(!form);
        }
        QVERIFY(m_service.requests().isEmpty());
    }
};

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
