// The one table of job states: each state's word on screen, in the report
// lines and in the kept job list, and a list written before states were a
// type still loading and being written back byte for byte.
#include "convert/jobs/jobstate.h"
#include "convert/jobs/savedjoblist.h"

#include <QTest>

class TestJobState : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<JobState>("state");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("twoOfThem");
        QTest::newRow("waiting") << JobState::Waiting << QString() << QStringLiteral("waiting")
                                 << QStringLiteral("2 ");
        QTest::newRow("running") << JobState::Running << QString() << QStringLiteral("running")
                                 << QStringLiteral("2 ");
        QTest::newRow("checking") << JobState::Checking << QStringLiteral("Checking") << QString()
                                  << QStringLiteral("2 Checking");
        QTest::newRow("ok") << JobState::Ok << QStringLiteral("OK") << QStringLiteral("ok")
                            << QStringLiteral("2 OK");
        QTest::newRow("error") << JobState::Error << QStringLiteral("Error")
                               << QStringLiteral("error") << QStringLiteral("2 Errors");
        QTest::newRow("stopped") << JobState::Stopped << QStringLiteral("Stopped")
                                 << QStringLiteral("stopped") << QStringLiteral("2 Stopped");
        QTest::newRow("exists") << JobState::Exists << QStringLiteral("Exists")
                                << QStringLiteral("exists") << QStringLiteral("2 Exists");
        QTest::newRow("skipped") << JobState::Skipped << QStringLiteral("Skipped") << QString()
                                 << QStringLiteral("2 Skipped");
    }
    void words()
    {
        QFETCH(JobState, state);
        QFETCH(QString, word);
        QFETCH(QString, saved);
        QFETCH(QString, twoOfThem);
        QCOMPARE(jobStateWord(state), word);
        QCOMPARE(QString(savedJobStateName(state)), saved);
        QCOMPARE(countedJobStateWord(state, 2), twoOfThem);
        // Each word leads back to its own state, and to no other.
        if (!word.isEmpty())
            QCOMPARE(jobStateFromWord(word), std::optional(state));
        if (!saved.isEmpty())
            QCOMPARE(jobStateFromSavedName(saved), std::optional(state));
    }

    void unknownWordsAreNoState_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("empty") << QString();
        QTest::newRow("other case") << QStringLiteral("Ok");
        QTest::newRow("a share done") << QStringLiteral("42%");
        QTest::newRow("saved word of Checking") << QStringLiteral("checking");
    }
    void unknownWordsAreNoState()
    {
        QFETCH(QString, word);
        QCOMPARE(jobStateFromSavedName(word), std::nullopt);
        if (word != QLatin1String("checking"))
            QCOMPARE(jobStateFromWord(word), std::nullopt);
    }

    // A list as an earlier version wrote it, every state in it: it loads,
    // and written again it is the same bytes.
    void oldSavedListComesBackAsItWas()
    {
        const QByteArray old =
            "{\"format\":1,\"program\":\"1.0.0\",\"folders\":[\"/in\"],\"jobs\":["
            "{\"path\":\"/in/a.mp4\",\"status\":\"waiting\",\"folder\":0},"
            "{\"path\":\"/in/b.mp4\",\"status\":\"running\",\"folder\":0,"
            "\"destination\":\"/out\"},"
            "{\"path\":\"/x/c.mp4\",\"status\":\"ok\"},"
            "{\"path\":\"/x/d.mp4\",\"status\":\"error\"},"
            "{\"path\":\"/x/e.mp4\",\"status\":\"stopped\"},"
            "{\"path\":\"/x/f.mp4\",\"status\":\"exists\"}]}\n";
        const DecodedJobList decoded = decodeJobList(old);
        QVERIFY2(decoded.list, qPrintable(decoded.problem));
        const std::vector<JobState> states{JobState::Waiting, JobState::Running, JobState::Ok,
                                           JobState::Error,   JobState::Stopped, JobState::Exists};
        QCOMPARE(decoded.list->jobs.size(), states.size());
        for (size_t i = 0; i < states.size(); ++i)
            QCOMPARE(decoded.list->jobs[i].state, states[i]);
        QCOMPARE(encodeJobList(*decoded.list), old);
    }

    // A cell no run writes any more is saved as waiting; one a run writes
    // as running, whatever it shows.
    void savedStateOfACell_data()
    {
        QTest::addColumn<JobState>("cell");
        QTest::addColumn<bool>("running");
        QTest::addColumn<JobState>("saved");
        QTest::newRow("checking, run gone") << JobState::Checking << false << JobState::Waiting;
        QTest::newRow("running, run gone") << JobState::Running << false << JobState::Waiting;
        QTest::newRow("checking, run on") << JobState::Checking << true << JobState::Running;
        QTest::newRow("error") << JobState::Error << false << JobState::Error;
    }
    void savedStateOfACell()
    {
        QFETCH(JobState, cell);
        QFETCH(bool, running);
        QFETCH(JobState, saved);
        QCOMPARE(savedStateOf(cell, running), saved);
    }
};

QTEST_GUILESS_MAIN(TestJobState)
#include "tst_jobstate.moc"
