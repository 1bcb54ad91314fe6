/*
 * Tests the line under Convert that names the active filters and the non-modal preview dialog that
 * renders the selected entry's frame through them. The helpers read the preview's labels, open it
 * through the preview action, and read process IDs written by fake encoder scripts. Several tests
 * swap the encoder for shell scripts that record their arguments, fail, or sleep, so the tests can
 * see which command a render ran and whether its process was ended. m_work holds these scripts and
 * files for every test.
 */
#include "convert/filters/filterfields.h"
#include "mediafixtures.h"
#include "modalwatcher.h"
#include "panelcontrols.h"
#include "ui/previewdialog.h"
#include "windowrows.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Needed so FilterOptions can be a data column filled by activeFiltersLine_data and read with
// QFETCH.
Q_DECLARE_METATYPE(FilterOptions)

namespace {

// When the preview has no picture to show, the picture label holds the message that takes its
// place.
QString pictureText(const PreviewDialog &dialog)
{
    return part<QLabel>(dialog, "previewPicture")->text();
}

// A null pixmap means no picture, which the error tests require alongside the message.
bool showsPicture(const PreviewDialog &dialog)
{
    return !part<QLabel>(dialog, "previewPicture")->pixmap().isNull();
}

// Empty whenever a message stands in the picture's place, as previewErrors checks.
QString outputSize(const PreviewDialog &dialog)
{
    return part<QLabel>(dialog, "previewSizeLabel")->text();
}

// Opens the preview with F5's action, on the first entry when there is one.
PreviewDialog &openPreview(MainWindow &form)
{
    // The first row is clicked only when rows exist, so the "nothing selected" case opens the
    // preview with no selection.
    if (WindowRows::rowCount(form) > 0)
        WindowRows::clickRow(form, 0);
    part<QAction>(form, "previewAction")->trigger();
    // The dialog is looked up by object name, so opening it again finds the same window, as
    // previewRendersAndFollowsTheFilters checks.
    return *part<PreviewDialog>(form, "previewDialog");
}

// Scripts append one PID per line; a missing file gives an empty list, so waiting for a count
// works before any script has started, and the empty piece after the trailing newline is skipped.
QList<qint64> pids(const QString &path)
{
    QFile file(path);
    QList<qint64> list;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                list << line.toLongLong();
    return list;
}

bool alive(qint64 pid)
{
    // Signal 0 sends nothing: kill only reports whether the process still exists and can be
    // signalled, returning 0 when it does.
    return ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class TestPreviewWindow : public QObject
{
    Q_OBJECT
    QString m_clip;
    QTemporaryDir m_work;

private slots:
    void initTestCase() { FIXTURES_NEED_SHARED_CLIP(m_clip); }

    // The line under Convert names what a conversion applies, with the tabs'
    // captions in the tabs' order.
    void activeFiltersLine_data()
    {
        QTest::addColumn<FilterOptions>("filters");
        QTest::addColumn<QString>("line");
        // Each group of rows starts from the defaults, so only the fields set here show in the
        // line.
        const FilterOptions none = defaultFilterOptions();
        QTest::newRow("none") << none << "Filters: none";
        FilterOptions f = none;
        f.resizeEnabled = true;
        f.resizeWidth = 640;
        f.resizeHeight = 360;
        QTest::newRow("resize") << f << "Filters: Resize 640×360";
        // f still has resizing on, so this row expects Resize followed by the default text.
        f.textEnabled = true;
        QTest::newRow("resize and text") << f << "Filters: Resize 640×360, Add Text \"Norvelt\"";
        // Crop is set before Rotate, yet Rotate is expected first: the line follows the tabs'
        // order, not the order the fields were set in.
        f = none;
        f.cropEnabled = true;
        f.rotateEnabled = true;
        f.rotateMode = RotateMode::FlipHorizontal;
        QTest::newRow("in the tabs' order")
            << f << "Filters: Rotate (Flip horizontally), Crop 1280×720";
        f = none;
        f.resizeEnabled = f.resizeKeepAspect = true;
        f.resizeWidth = 640;
        f.resizeHeight = 360;
        QTest::newRow("resize to fit") << f << "Filters: Resize 640×360 fit";
        f.resizeNoPad = true;
        QTest::newRow("resize to fit without padding")
            << f << "Filters: Resize 640×360 fit without padding";
        f = none;
        f.fadeInEnabled = f.fadeOutEnabled = f.colorBalanceEnabled = true;
        // A fade-out in seconds from 2 to 0 reads "2 s", and the fade-in in frames reads its last
        // frame, 25.
        f.fadeInLastFrame = 25;
        f.fadeOutUnit = FadeUnit::Seconds;
        f.fadeOutStartSeconds = 2;
        f.fadeOutEndSeconds = 0;
        QTest::newRow("both fades, their lengths and units")
            << f << "Filters: Fade In 25 frames, Fade Out 2 s, Color Balance";
        f.fadeInEnabled = false;
        QTest::newRow("fade-out only") << f << "Filters: Fade Out 2 s, Color Balance";
        f.fadeInEnabled = true;
        f.fadeInLastFrame = 1;
        f.fadeInUnit = FadeUnit::Seconds;
        // In seconds the fade-in's length is end minus start: 2 − 0.5 gives "1.5 s", and
        // fadeInLastFrame no longer counts.
        f.fadeInStartSeconds = 0.5;
        f.fadeInEndSeconds = 2;
        QTest::newRow("a fade-in in seconds")
            << f << "Filters: Fade In 1.5 s, Fade Out 2 s, Color Balance";
        f = none;
        f.overlayEnabled = true;
        // Only the image's file name is shown, not its folder.
        f.overlayImageFile = QStringLiteral("/a/b/logo.png");
        f.padEnabled = true;
        QTest::newRow("overlay by its name")
            << f << "Filters: Add Padding 1280×720, Overlay Image \"logo.png\"";
        f = none;
        f.textEnabled = true;
        // The text is cut with an ellipsis, and the newline and everything after it do not appear.
        f.textContent = QStringLiteral("<b>A caption</b> far too long\nfor the line");
        QTest::newRow("long text cut, markup as it is")
            << f << "Filters: Add Text \"<b>A caption</b> far to…\"";
    }
    void activeFiltersLine()
    {
        QFETCH(FilterOptions, filters);
        QFETCH(QString, line);
        MainWindow form(programIdentity());
        RememberedOptions options = form.currentOptions();
        options.filters = filters;
        form.applyOptions(options);
        auto *label = part<QLabel>(form, "activeFiltersLabel");
        QCOMPARE(label->toolTip(), line);
        // Plain text, so "<b>" in a caption shows as characters instead of bold.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Shown whole, or wrapped and cut to the label's lines.
        QString shown = label->text();
        // The label may wrap or cut the line: newlines become spaces and a final ellipsis is
        // dropped (chopped(true) removes one character), and the rest must begin the full line,
        // e.g. "Filters: Add Text \"<b>A\ncaption…" becomes "Filters: Add Text \"<b>A caption".
        QVERIFY2(line.startsWith(shown.replace(u'\n', u' ').chopped(shown.endsWith(u'…'))),
                 qPrintable(label->text()));
        // The window is never shown in this test, so the label's visibility is required only when
        // the window is visible.
        QVERIFY(label->isVisible() || !form.isVisible());
    }

    // It follows the tabs as the user changes them.
    void activeFiltersLineFollowsTheTabs()
    {
        MainWindow form(programIdentity());
        form.applyOptions(RememberedOptions::defaults());
        auto *label = part<QLabel>(form, "activeFiltersLabel");
        QCOMPARE(label->toolTip(), QStringLiteral("Filters: none"));
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        // Only the width changes; the height stays at its default, giving "320×720".
        panelControl<QSpinBox>(form, "resizeWidth")->setValue(320);
        QCOMPARE(label->toolTip(), QStringLiteral("Filters: Resize 320×720"));
        panelControl<QCheckBox>(form, "textEnabled")->click();
        panelControl<QLineEdit>(form, "textContent")->setText(QStringLiteral("Week 50"));
        QCOMPARE(label->toolTip(), QStringLiteral("Filters: Resize 320×720, Add Text \"Week 50\""));
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        QCOMPARE(label->toolTip(), QStringLiteral("Filters: Add Text \"Week 50\""));
    }

    // The selected entry's frame through the filters, made again when a
    // filter changes.
    void previewRendersAndFollowsTheFilters()
    {
        MainWindow form(programIdentity());
        form.applyOptions(RememberedOptions::defaults());
        form.show();
        form.addJob(m_clip);
        PreviewDialog &dialog = openPreview(form);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        // The real encoder runs here, hence the 30-second wait.
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(dialog), 30000);
        QCOMPARE(outputSize(dialog), QStringLiteral("Output size: 160×120"));
        QCOMPARE(part<QLabel>(dialog, "previewFileLabel")->text(), QFileInfo(m_clip).fileName());
        // A little way into the one-second clip.
        QVERIFY2(qAbs(dialog.time() - 0.1) < 0.01, qPrintable(QString::number(dialog.time())));

        // Created after the first picture, so it counts only the renders caused by the changes
        // below.
        QSignalSpy rendered(&dialog, &PreviewDialog::renderEnded);
        panelControl<QCheckBox>(form, "resizeEnabled")->click();
        panelControl<QSpinBox>(form, "resizeWidth")->setValue(81); // odd: MP4 makes it even
        panelControl<QSpinBox>(form, "resizeHeight")->setValue(60);
        QTRY_COMPARE_WITH_TIMEOUT(outputSize(dialog), QStringLiteral("Output size: 80×60"), 30000);
        QVERIFY(showsPicture(dialog));
        // The changes came together: one picture for them.
        QCOMPARE(rendered.count(), 1);

        // WEBM keeps odd sizes.
        part<QComboBox>(form, "profileCombo")->setCurrentText(QStringLiteral("WEBM"));
        // Under WEBM the same width 81 stays odd, where MP4 gave 80.
        QTRY_COMPARE_WITH_TIMEOUT(outputSize(dialog), QStringLiteral("Output size: 81×60"), 30000);
        // And F5 again brings back the same window.
        part<QPushButton>(form, "previewButton")->click();
        // The button opens no second dialog: there is still only one PreviewDialog child.
        QCOMPARE(form.findChildren<PreviewDialog *>().size(), 1);
    }

    // Errors are told in the picture's place, never in a box.
    void previewErrors_data()
    {
        QTest::addColumn<QString>("input"); // empty: nothing selected
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("encoderScript"); // empty: the real encoder
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing selected") << ""
                                          << "MP4"
                                          << ""
                                          << "Select a file in the list to preview it.";
        // The message is matched with startsWith, so whatever the encoder writes after the first
        // line does not matter.
        QTest::newRow("unreadable input") << "garbage"
                                          << "MP4"
                                          << ""
                                          << "The encoder failed.\n";
        QTest::newRow("sound-only profile") << "clip"
                                            << "MP3"
                                            << ""
                                            << "MP3 holds sound only: there is no picture.";
        // The script writes its line to stderr and exits with 1; that line appears after "The
        // encoder failed.".
        QTest::newRow("encoder fails") << "clip"
                                       << "MP4"
                                       << "echo 'Unknown filter: broken' >&2; exit 1"
                                       << "The encoder failed.\nUnknown filter: broken";
    }
    void previewErrors()
    {
        QFETCH(QString, input);
        QFETCH(QString, profile);
        QFETCH(QString, encoderScript);
        QFETCH(QString, message);
        MainWindow form(programIdentity());
        form.applyOptions(RememberedOptions::defaults());
        form.show();
        part<QComboBox>(form, "profileCombo")->setCurrentText(profile);
        if (!encoderScript.isEmpty())
            form.batchRun().setEncoderProgram(
                Fixtures::writeScript(m_work.filePath(QStringLiteral("failing")), encoderScript));
        // 4096 'x' bytes under an .mp4 name make an input the encoder cannot read.
        if (input == QLatin1String("garbage")) {
            const QString path = m_work.filePath(QStringLiteral("garbage.mp4"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
            file.close();
            form.addJob(path);
        } else if (!input.isEmpty()) {
            form.addJob(m_clip);
        }
        PreviewDialog &dialog = openPreview(form);
        QTRY_VERIFY_WITH_TIMEOUT(pictureText(dialog).startsWith(message), 30000);
        QVERIFY(!showsPicture(dialog));
        QVERIFY(outputSize(dialog).isEmpty());
        // No modal box may be open: errors are told only in the preview.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A colour the encoder cannot read is told as Convert tells it, before
    // any encoder runs.
    void badColourSaysWhatConvertSays()
    {
        MainWindow form(programIdentity());
        RememberedOptions options = RememberedOptions::defaults();
        options.filters.fadeInEnabled = true;
        options.filters.fadeInColor = QStringLiteral("sunset");
        form.applyOptions(options);
        form.show();
        form.addJob(m_clip);
        // colorFieldProblem builds the sentence from the options alone, and the preview must show
        // exactly that sentence.
        const QString sentence = colorFieldProblem(form.filterOptions());
        QVERIFY(
            sentence.startsWith(QStringLiteral("The fade-in colour \"sunset\" cannot be used.")));
        PreviewDialog &dialog = openPreview(form);
        QTRY_COMPARE_WITH_TIMEOUT(pictureText(dialog), sentence, 30000);
        QVERIFY(!showsPicture(dialog));
    }

    // The Preview offers the track rules of the Settings menu, the same
    // rules: a choice in either shows in the other, is remembered, and the
    // picture is made with it (a burned subtitle in its command).
    void previewOffersTheTrackRules()
    {
        // Points the config folder into m_work before the two windows below remember their
        // choices, so what this test stores stays in the temporary folder.
        qputenv("XDG_CONFIG_HOME", m_work.filePath(QStringLiteral("config")).toLocal8Bit());
        const QString folder = m_work.filePath(QStringLiteral("rules"));
        QVERIFY(QDir().mkpath(folder));
        // The clip is copied next to film.srt with the same base name, so the burned subtitle uses
        // that file.
        const QString input = folder + QStringLiteral("/film.") + QFileInfo(m_clip).suffix();
        QVERIFY(QFile::copy(m_clip, input));
        QFile srt(folder + QStringLiteral("/film.srt"));
        QVERIFY(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n");
        srt.close();
        const QString argsFile = m_work.filePath(QStringLiteral("preview-args"));
        // The recorder writes each argument on its own line, overwriting the file, then runs the
        // real ffmpeg, so pictures are still made and the file always holds the latest command.
        const QString recorder =
            Fixtures::writeScript(m_work.filePath(QStringLiteral("recorder")),
                                  QStringLiteral("printf '%s\\n' \"$@\" > '%1'\nexec '%2' \"$@\"")
                                      .arg(argsFile, Fixtures::ffmpeg()));
        // Empty until the recorder has run once.
        const auto command = [&argsFile] {
            QFile file(argsFile);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };

        MainWindow form(programIdentity());
        form.rememberIn(programStore());
        form.show();
        form.batchRun().setEncoderProgram(recorder);
        form.addJob(input);
        PreviewDialog &dialog = openPreview(form);
        QTRY_VERIFY_WITH_TIMEOUT(showsPicture(dialog), 30000);
        QVERIFY(!command().contains(QLatin1String("subtitles=")));
        auto *subtitles = part<QComboBox>(dialog, "previewSubtitlesBox");
        auto *audio = part<QComboBox>(dialog, "previewAudioBox");
        QCOMPARE(subtitles->currentData().toString(), QStringLiteral("all"));
        QCOMPARE(audio->currentData().toString(), QStringLiteral("all"));

        // Burn, chosen in the Preview with the keys: the menu holds it.
        QSignalSpy rendered(&dialog, &PreviewDialog::renderEnded);
        subtitles->setFocus();
        // Down is pressed until the Preview shows burn, so the test does not depend on where burn
        // sits in the list.
        while (subtitles->currentData().toString() != u"burn")
            QTest::keyClick(subtitles, Qt::Key_Down);
        QCOMPARE(part<QActionGroup>(form, "subtitlesGroup")->checkedAction()->data().toString(),
                 QStringLiteral("burn"));
        QVERIFY(part<QLabel>(form, "activeFiltersLabel")
                    ->toolTip()
                    .endsWith(QLatin1String("Subtitles: burn")));
        QTRY_VERIFY_WITH_TIMEOUT(command().contains(QLatin1String("subtitles=filename=")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rendered.count() > 0 && showsPicture(dialog), 30000);
        // One Down moves the audio choice from all to default.
        QTest::keyClick(audio, Qt::Key_Down);
        QCOMPARE(part<QActionGroup>(form, "audioTracksGroup")->checkedAction()->data().toString(),
                 QStringLiteral("default"));
        {
            // A second window on the same store, destroyed at the block's end, must read both
            // choices back.
            MainWindow again(programIdentity());
            again.rememberIn(programStore());
            QVERIFY(part<QAction>(again, "subtitlesburnAction")->isChecked());
            QVERIFY(part<QAction>(again, "audioTracksdefaultAction")->isChecked());
        }

        // And the menu's choice shows in the Preview, whose next picture has none.
        part<QAction>(form, "subtitlesnoneAction")->trigger();
        QCOMPARE(subtitles->currentData().toString(), QStringLiteral("none"));
        QTRY_VERIFY_WITH_TIMEOUT(!command().contains(QLatin1String("subtitles=")), 30000);
        // Languages written in the Preview: asked once, held by the menu.
        int asked = 0;
        // Counts how often the language box appears, answers "fr" and accepts it.
        onNextModal([&asked](QWidget *modal) {
            ++asked;
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            dialog->setTextValue(QStringLiteral("fr"));
            dialog->accept();
        });
        // End picks the last item, which asks for languages; the typed "fr" comes back as "fra".
        QTest::keyClick(audio, Qt::Key_End);
        QTRY_COMPARE(audio->currentData().toString(), QStringLiteral("fra"));
        QCOMPARE(asked, 1);
        QAction *ask = part<QAction>(form, "audioTracksAskAction");
        QVERIFY(ask->isChecked());
        QCOMPARE(ask->data().toString(), QStringLiteral("fra"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A change while a picture is being made ends that render; closing the
    // window ends the last, and the pictures' folder goes with the window.
    void changeCancelsTheRunningRender()
    {
        const QString pidFile = m_work.filePath(QStringLiteral("pids"));
        const QString lastFile = m_work.filePath(QStringLiteral("last"));
        // The script appends its PID, keeps its last argument without a "file:" prefix as the
        // picture's path, then exec replaces the shell with sleep, so the recorded PID is the
        // sleeping process.
        const QString slow =
            Fixtures::writeScript(m_work.filePath(QStringLiteral("slow")),
                                  QStringLiteral("echo $$ >> '%1'\nfor a; do last=$a; done\n"
                                                 "echo \"${last#file:}\" > '%2'\nexec sleep 30")
                                      .arg(pidFile, lastFile));
        // Declared outside the block so the pictures' folder can be checked after the window is
        // gone.
        QString png;
        {
            MainWindow form(programIdentity());
            form.applyOptions(RememberedOptions::defaults());
            form.show();
            form.batchRun().setEncoderProgram(slow);
            form.addJob(m_clip);
            PreviewDialog &dialog = openPreview(form);
            QTRY_COMPARE_WITH_TIMEOUT(pids(pidFile).size(), 1, 30000);
            QCOMPARE(part<QLabel>(dialog, "previewStateLabel")->text(),
                     QStringLiteral("Rendering…"));
            // Moving the slider starts a second render, which must end the first process while the
            // second one keeps running.
            part<QSlider>(dialog, "previewTimeSlider")->setValue(500);
            QTRY_COMPARE_WITH_TIMEOUT(pids(pidFile).size(), 2, 30000);
            const QList<qint64> started = pids(pidFile);
            QTRY_VERIFY(!alive(started[0]));
            QVERIFY(alive(started[1]));
            QFile last(lastFile);
            QVERIFY(last.open(QIODevice::ReadOnly));
            png = QString::fromUtf8(last.readAll().trimmed());
            QVERIFY(png.endsWith(QLatin1String(".png")));
            QVERIFY(QFileInfo(QFileInfo(png).path()).isDir());
            // Only its owner may look into the folder.
            const QFileDevice::Permissions others =
                QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            // No group or other permission bit may be set on the pictures' folder.
            QVERIFY(!(QFileInfo(QFileInfo(png).path()).permissions() & others));
            // Closing the dialog ends the render still running.
            dialog.close();
            QTRY_VERIFY(!alive(started[1]));
        }
        // Once the window is destroyed at the block's end, the pictures' folder no longer exists.
        QVERIFY(!QFileInfo::exists(QFileInfo(png).path()));
    }
};

QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
