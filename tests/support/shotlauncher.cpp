// Not a test: the window with Fusion and a dark palette, saved as a picture,
// for looking at how it reads on a dark desktop (QT_SCALE_FACTOR=2 for 200%).
// In the locale's language (LANGUAGE=de).
// Usage: ambrell_shot OUT.png [dark|light] [WIDTHxHEIGHT|min|menu]
//        [presetmenu|outputnames|preview]
// "preview": the Preview of a clip with a subtitle, Subtitles set to burn.
// "min": at its minimum size, which it prints in logical and device pixels.
// "menu": a row converted with the real ffmpeg, its right-click menu open.
#include "core/translations.h"
#include "testwindow.h"
#include "windowrows.h"

#include "ui/outputnamesdialog.h"
#include "ui/outputpresets.h"
#include "ui/presetbox.h"
#include "ui/previewdialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cstdio>

namespace {

// Only the roles set here change, and every other role keeps its QPalette default. The Disabled
// entries grey the text of disabled controls.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(220, 220, 220);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(60, 60, 64));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return p;
}

} // namespace

// args[1] is the output picture, args[2] the theme, args[3] a size or mode, and args[4] the extra
// view. Index 0 is the program, so fewer than two entries means there is no output path, and the
// program exits with code 2.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;
    // Installed before any widget exists, so the window is built in the system locale's language.
    Translations::install(app, QLocale::system(),
                          Translations::folders(QCoreApplication::applicationDirPath()));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Any value but "light", a missing one included, gives the dark palette.
    if (args.value(2) != QLatin1String("light"))
        QApplication::setPalette(darkPalette());
    MainWindow form(programIdentity());
    for (const char *name : {"/home/u/Videos/phone portrait 2024-06-01.mp4",
                             "/home/u/Videos/holiday.mkv", "/home/u/Videos/interview take 3.mov"})
        form.addJob(QString::fromUtf8(name));
    form.statusBar()->showMessage(QStringLiteral("Converting holiday.mkv..."));
    form.show();
    const QString mode = args.value(3);
    // Only a value with exactly one x resizes, e.g. "800x600" gives 800 by 600; "min", "menu" or
    // an empty mode split into one part and leave the size alone. Qt keeps the result within the
    // window's minimum and maximum size.
    if (const QStringList size = mode.split(u'x'); size.size() == 2)
        form.resize(size[0].toInt(), size[1].toInt());
    if (mode == QLatin1String("min")) {
        // The smallest size the layout allows: the larger of the size hint and any explicit
        // minimum, in each direction.
        const QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
        form.resize(least);
        // Device pixels are logical pixels times the ratio, e.g. a width of 700 at
        // QT_SCALE_FACTOR=2 prints 1400.
        std::printf("minimum %dx%d, %gx%g device pixels\n", least.width(), least.height(),
                    least.width() * form.devicePixelRatioF(),
                    least.height() * form.devicePixelRatioF());
        // Lists the direct children and the two named panels with their current and least heights,
        // to show which part holds the minimum up.
        for (QWidget *part : form.findChildren<QWidget *>())
            if (part->parentWidget() == &form || part->objectName() == QLatin1String("runPanel") ||
                part->objectName() == QLatin1String("filterTabs"))
                std::printf("  %s %s: height %d, least %d\n", part->metaObject()->className(),
                            qPrintable(part->objectName()), part->height(),
                            part->minimumSizeHint().expandedTo(part->minimumSize()).height());
    }
    // Lasts until main returns and holds the clips made for the menu and preview modes.
    QTemporaryDir work;
    if (mode == QLatin1String("menu")) {
        const QString clip = work.filePath(QStringLiteral("holiday.mp4"));
        // The sample rows are swapped for one real clip, and the run goes to its end before the
        // row's menu is asked for.
        Fixtures::makeClip(clip);
        form.jobList().clear();
        form.addJob(clip);
        form.setDestinationFolder(work.path());
        WindowRows::runToEnd(form);
        WindowRows::clickRow(form, 0);
        QTreeView *view = WindowRows::jobView(form);
        // Emitting the view's signal asks for the row's context menu at that viewport point
        // without a real right-click.
        emit view->customContextMenuRequested(QPoint(20, 10));
    }
    const QString what = args.value(4);
    // Taken for every mode, because the timed grab below checks whether this menu is open.
    QMenu *menu = form.outputPresets().presetBox().menu();
    OutputNamesDialog *names = nullptr;
    if (what == QLatin1String("presetmenu")) {
        QToolButton *button = form.outputPresets().presetBox().menuButton();
        // Delayed so the window is shown and laid out before the menu measures the button.
        QTimer::singleShot(100, &form, [menu, button] {
            // Right-aligned with its button, as at the screen's edge.
            menu->popup(button->mapToGlobal(
                QPoint(button->width() - menu->sizeHint().width(), button->height())));
        });
    } else if (what == QLatin1String("outputnames")) {
        WindowRows::clickRow(form, 0);
        names = new OutputNamesDialog(
            QStringLiteral("{folder} - {name} ({profile})"),
            [&form](const QString &pattern, QString &) {
                return form.outputPresets().previewName(pattern);
            },
            &form);
        names->show();
    }
    // This mode runs its own event loop and returns, so it never reaches the timed grab below.
    if (what == QLatin1String("preview")) {
        const QString srt = work.filePath(QStringLiteral("holiday.srt"));
        QFile text(srt);
        // A three-second subtitle to match the three-second video; if it cannot be written, the
        // program ends with code 1.
        if (!text.open(QIODevice::WriteOnly) ||
            text.write("1\n00:00:00,000 --> 00:00:03,000\nBurned into the picture\n") <= 0)
            return 1;
        text.close();
        const QString clip = work.filePath(QStringLiteral("holiday.mkv"));
        // Puts the test video, a sine tone and the subtitle, as an srt stream, into one .mkv, so
        // the clip carries its own subtitle.
        QProcess::execute(Fixtures::ffmpeg(),
                          {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc2=size=320x180:rate=10:duration=3"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=d=3"), QStringLiteral("-i"), srt,
                           QStringLiteral("-c:s"), QStringLiteral("srt"), clip});
        form.jobList().clear();
        form.addJob(clip);
        WindowRows::clickRow(form, 0);
        // Burning is switched on before the preview opens, so the preview renders with it.
        form.findChild<QAction *>(QStringLiteral("subtitlesburnAction"))->trigger();
        form.findChild<QAction *>(QStringLiteral("previewAction"))->trigger();
        auto *preview = form.findChild<PreviewDialog *>(QStringLiteral("previewDialog"));
        // The grab waits for the render's end signal rather than a fixed delay, since rendering
        // takes as long as it takes.
        QObject::connect(preview, &PreviewDialog::renderEnded, preview, [&args, preview] {
            preview->grab().save(args.at(1));
            QApplication::quit();
        });
        return QApplication::exec();
    }
    // Half a second lets the window, menu or dialog paint before the grab. The reference captures
    // stay valid because main stays in exec until quit.
    QTimer::singleShot(500, &form, [&] {
        if (names) {
            names->grab().save(args.at(1));
            QApplication::quit();
            return;
        }
        // A window grab leaves out popup menus, which are separate windows, so the row menu is
        // grabbed on its own and painted over the picture at its place in the window.
        if (mode == QLatin1String("menu")) {
            QPixmap shot = form.grab();
            auto *jobMenu = form.findChild<QMenu *>(QStringLiteral("jobMenu"));
            QPainter painter(&shot);
            painter.drawPixmap(form.mapFromGlobal(jobMenu->pos()), jobMenu->grab());
            painter.end();
            shot.save(args.at(1));
        } else {
            QPixmap shot = form.grab();
            if (menu->isVisible()) {
                QPainter painter(&shot);
                // menu->pos() is global, so taking away the window's global origin gives its place
                // in the picture.
                painter.drawPixmap(menu->pos() - form.mapToGlobal(QPoint(0, 0)), menu->grab());
            }
            shot.save(args.at(1));
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
