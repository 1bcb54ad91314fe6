// Every shipped translation is complete and keeps what the program fills in
// or the keyboard reaches: placeholders and accelerators. A failure names
// each message at fault by its context and source text, so that after the
// template is refreshed the untranslated ones are listed per language.
#include "clirun.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The shipped languages. Each row-driven slot runs once per entry, so adding a language here
// brings it under every check.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"),
                                QStringLiteral("es"), QStringLiteral("pt_BR"),
                                QStringLiteral("it"), QStringLiteral("tr")};

// An element's text up to its end, with the characters lupdate writes as
// <byte value="xd"/>; numerus forms are collected into `forms`.
QString readText(QXmlStreamReader &xml, QStringList *forms = nullptr)
{
    // The element's name is saved before reading on, so the loop stops at its own end tag even
    // when nested elements close in between.
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        // Numerus forms recurse, and the inner call stops at its own end tag, so the outer loop
        // resumes with the next form. Without `forms`, their characters are simply appended to
        // `text`.
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString value = xml.attributes().value(QStringLiteral("value")).toString();
            // The value drops its leading character and reads the rest as hex, so "xd" gives 0x0D,
            // a carriage return.
            text += QChar(value.mid(1).toUShort(nullptr, 16));
        } else if (xml.isStartElement() && xml.name() == u"numerusform" && forms) {
            *forms << readText(xml);
        } else if (xml.isEndElement() && xml.name() == element) {
            // Stopping at the element's own end leaves the reader just past it for the caller.
            break;
        }
    }
    // For a numerus translation this holds only whatever text lies between the forms; callers use
    // `forms` instead.
    return text;
}

// One message as read from a .ts file, tagged with the context it was found in.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per numerus form
    bool finished = true;     // no type="unfinished", "obsolete" or "vanished"
};

// The messages of a .ts file, in its order.
QList<Message> readTs(const QString &path, QString &error)
{
    QFile file(path);
    // An unopened file gives no messages with `error` set. Callers check `error` before trusting
    // an empty list.
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // A <name> element sets the context for every following message until the next <name>.
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Each <message> starts fresh, so no source or translation carries over from the
            // previous one.
            message = Message{context, {}, {}, true};
        } else if (name == u"source") {
            message.source = readText(xml);
        } else if (name == u"translation") {
            // Any type attribute counts as unfinished, whatever its value.
            message.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const QString text = readText(xml, &message.translations);
            // Singular messages have no numerus forms, so their one text becomes the only entry.
            if (message.translations.isEmpty())
                message.translations << text;
            // A message is stored when its translation is read, so one without a <translation>
            // element never appears.
            messages << message;
        }
    }
    // A parse error still returns what was read before it, with `error` set.
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QList<Message> readLanguage(const QString &language, QString &error)
{
    // TRANSLATIONS_SOURCE_DIR comes from the build; "pt_BR", for example, reads the file ending in
    // _pt_BR.ts there.
    return readTs(QStringLiteral(TRANSLATIONS_SOURCE_DIR "/ambrell_") + language +
                      QStringLiteral(".ts"),
                  error);
}

QSet<QString> placeholders(const QString &text)
{
    // Matches %1 to %9, their %L forms and %n. A set ignores order and repeats, so "%2 of %1" and
    // "%1 %2 %1" hold the same placeholders.
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9]|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// The marks that make a letter an accelerator; "&&" is a literal ampersand.
int accelerators(QString text)
{
    // `text` is a copy, so removing escaped pairs first leaves the caller's string alone. For
    // example, "Save && &Quit" counts 1.
    return int(text.remove(QStringLiteral("&&")).count(u'&'));
}

QString shown(const Message &m)
{
    // Context "Cli" with source "bad value for %1: %2" shows as Cli: "bad value for %1: %2".
    return m.context + QStringLiteral(": \"") + m.source + u'"';
}

// Fails with every message the check finds at fault, one per line.
void verifyNoneFaulty(const QStringList &faults, const QString &language, const char *what)
{
    // The failure text starts with language, count and the check, such as "de: 2 messages
    // untranslated:", then lists one fault per line.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2 %3:\n")
                                              .arg(language)
                                              .arg(faults.size())
                                              .arg(QLatin1String(what)) +
                                          faults.join(u'\n')));
}

} // namespace

class TestShippedTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Rows come from languageRows, shared by every per-language slot.
    void complete_data() { languageRows(); }
    // Every message of the template is in the language's file and translated.
    void complete()
    {
        QFETCH(QString, language);
        QString error;
        // Both reads share `error`. readTs only writes it on failure, so a failed read of either
        // file leaves it set.
        const QList<Message> templ =
            readTs(QStringLiteral(TRANSLATIONS_SOURCE_DIR "/ambrell.ts"), error);
        const QList<Message> messages = readLanguage(language, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Guards against a template that reads as nearly empty, which would let missing messages
        // go unnoticed.
        QVERIFY(templ.size() > 300);
        QSet<QString> present;
        QStringList faults;
        for (const Message &m : messages) {
            // The 0x1f separator keeps context and source apart in one key, so different splits of
            // the same characters never collide.
            present.insert(m.context + u'\x1f' + m.source);
            // A blank or whitespace-only numerus form counts as a missing translation.
            const bool empty = std::any_of(m.translations.begin(), m.translations.end(),
                                           [](const QString &t) { return t.trimmed().isEmpty(); });
            if (!m.finished || empty)
                faults << shown(m);
        }
        // Template messages absent from the language file are listed too, not just unfinished
        // ones.
        for (const Message &m : templ)
            if (!present.contains(m.context + u'\x1f' + m.source))
                faults << shown(m) + QStringLiteral(" (missing: run ambrell_lupdate)");
        verifyNoneFaulty(faults, language, "messages untranslated");
    }

    void placeholdersKept_data() { languageRows(); }
    void placeholdersKept()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readLanguage(language, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const Message &m : messages)
            for (const QString &t : m.translations)
                if (placeholders(t) != placeholders(m.source))
                    faults << shown(m) + QStringLiteral(" => \"") + t + u'"';
        verifyNoneFaulty(faults, language, "messages with other placeholders than the source's");
    }

    void acceleratorsKept_data() { languageRows(); }
    // One accelerator where the source has one; none where it has none.
    void acceleratorsKept()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readLanguage(language, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const Message &m : messages)
            for (const QString &t : m.translations)
                if (accelerators(t) != std::min(accelerators(m.source), 1))
                    faults << shown(m) + QStringLiteral(" => \"") + t + u'"';
        verifyNoneFaulty(faults, language, "messages whose accelerator is lost or doubled");
    }

    void compiledLoads_data() { languageRows(); }
    // The build's .qm loads and answers with the language's own words.
    void compiledLoads()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Loads the compiled .qm from TRANSLATIONS_BUILD_DIR, so this checks the build output
        // rather than the .ts sources.
        QVERIFY(translator.load(QStringLiteral("ambrell_") + language,
                                QStringLiteral(TRANSLATIONS_BUILD_DIR)));
        // The file's own language tag must match the row name.
        QCOMPARE(translator.language(), language);
        const QString settings = translator.translate("MainActions", "&Settings");
        QVERIFY(!settings.isEmpty());
        // translate gives an empty string when nothing is found. An identical string would mean
        // the word was left untranslated.
        QVERIFY(settings != QLatin1String("&Settings"));
    }

    void cliHelpInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        // LANGUAGE picks the language even where LANG names none (C).
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language << QStringLiteral("C.UTF-8");
        QTest::newRow("fr by LANG") << QStringLiteral("fr") << QStringLiteral("fr_FR.UTF-8");
    }
    // The help comes in the language, each paragraph wrapped to 80 columns;
    // the report's words, which scripts read, stay as they are.
    void cliHelpInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("ambrell_") + language,
                                QStringLiteral(TRANSLATIONS_BUILD_DIR)));
        // LC_ALL and LC_MESSAGES are removed because either would outrank LANG and decide the
        // language instead.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), lang);
        // With a C locale, only LANGUAGE names the language. Otherwise LANGUAGE is removed, so
        // LANG alone must pick it.
        if (lang.startsWith(u'C'))
            env.insert(QStringLiteral("LANGUAGE"), language);
        else
            env.remove(QStringLiteral("LANGUAGE"));
        const CliResult r = runCli({QStringLiteral("--help")}, env);
        QCOMPARE(r.code, 0);
        // The expected heading comes from the compiled translation, so the test holds no
        // translated text of its own.
        const QString filters =
            translator.translate("CliUsage", "Filters (each off unless given):");
        QVERIFY(!filters.isEmpty());
        QVERIFY2(r.out.contains(filters), qPrintable(r.out));
        // The English heading must not appear as well, so a help that is only partly translated
        // fails.
        QVERIFY(!r.out.contains(QLatin1String("Filters (each off unless given)")));
        // Every output line is checked, so wrapping must hold for the translated paragraphs too.
        for (const QString &line : r.out.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        // These report words and option names stay English in every language, since scripts read
        // them.
        for (const char *word :
             {"OK", "Error", "Stopped", "Skipped", "Exists", "--profile", "--fade-out"})
            QVERIFY2(r.out.contains(QLatin1String(word)), word);

        const CliResult bad = runCli({QStringLiteral("--jobs=x"), QStringLiteral("a.mp4")}, env);
        // Exit code 2 marks a bad argument, unlike the 0 for help.
        QCOMPARE(bad.code, 2);
        // The expected text uses the translated pattern with the same arguments, so it matches
        // only if the program fills in both.
        const QString message = translator.translate("Cli", "bad value for %1: %2")
                                    .arg(QStringLiteral("--jobs"), QStringLiteral("x"));
        QVERIFY2(bad.err.contains(message), qPrintable(bad.err));
    }

    void cliStaysEnglishByDefault()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        QVERIFY(runCli({QStringLiteral("--help")}, env)
                    .out.contains(QLatin1String("Filters (each off unless given):")));
        // LANGUAGE lists English first, so German is not chosen even though its translation is
        // shipped.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en:de"));
        QVERIFY(runCli({QStringLiteral("--help")}, env)
                    .out.contains(QLatin1String("Filters (each off unless given):")));
    }

private:
    // Shared row source for the per-language slots: one row per entry of kLanguages, named by the
    // language.
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_GUILESS_MAIN(TestShippedTranslations)
#include "tst_shippedtranslations.moc"
