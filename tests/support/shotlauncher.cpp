// Not a test: the window with Fusion and a dark palette, saved as a picture,
// for looking at how it reads on a dark desktop (QT_SCALE_FACTOR=2 for 200%).
// Usage: ambrell_shot OUT.png [dark|light] [WIDTHxHEIGHT] [MENU...]
// In the locale's language (LANGUAGE=de). Each MENU, a menu's objectName
// ("fileMenu"), is opened and saved beside OUT as OUT-MENU.png; "tab:N"
// shows the filters' tab N first; "about" and "feedback" save those
// dialogs as OUT-about.png and OUT-feedback.png.
#include "core/translations.h"
#include "testwindow.h"
#include "ui/aboutdialog.h"
#include "ui/feedbackdialog.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>

namespace {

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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;
    Translations::install(app, QLocale::system(),
                          Translations::folders(QCoreApplication::applicationDirPath()));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (args.value(2) != QLatin1String("light"))
        QApplication::setPalette(darkPalette());
    MainWindow form(programIdentity());
    for (const char *name : {"/home/u/Videos/phone portrait 2024-06-01.mp4",
                             "/home/u/Videos/holiday.mkv", "/home/u/Videos/interview take 3.mov"})
        form.addJob(QString::fromUtf8(name));
    form.statusBar()->showMessage(QCoreApplication::translate("RunStatusBar", "Converting ") +
                                  QStringLiteral("holiday.mkv..."));
    for (const QString &arg : args.mid(4))
        if (arg.startsWith(QLatin1String("tab:")))
            if (auto *tabs = form.findChild<QTabWidget *>())
                tabs->setCurrentIndex(arg.mid(4).toInt());
    form.show();
    if (const QStringList size = args.value(3).split(u'x'); size.size() == 2)
        form.resize(size[0].toInt(), size[1].toInt());
    QTimer::singleShot(500, &form, [&] {
        form.grab().save(args.at(1));
        QString base = args.at(1);
        base.chop(4);
        for (const QString &name : args.mid(4)) {
            auto *menu = form.findChild<QMenu *>(name);
            if (!menu)
                continue;
            menu->popup(form.mapToGlobal(QPoint(0, 0)));
            menu->grab().save(base + u'-' + name + QStringLiteral(".png"));
            menu->hide();
        }
        const LoadedIdentity loaded = programIdentity();
        if (args.mid(4).contains(QLatin1String("about"))) {
            AboutDialog about(loaded.identity, &form);
            about.show();
            about.grab().save(base + QStringLiteral("-about.png"));
        }
        if (args.mid(4).contains(QLatin1String("feedback"))) {
            FeedbackDialog feedback(loaded.identity, &form);
            feedback.show();
            feedback.grab().save(base + QStringLiteral("-feedback.png"));
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
