/*
 * Builds a fixed-size feedback window with like and dislike panels, a capped message box, an
 * optional e-mail line and a Send button, and posts the result on a worker thread. A click on
 * either panel reaches eventFilter() through filters on the panel and its two labels. choose()
 * then records the pick in the panels' palettes, which isChosen() and send() read back. send()
 * checks the input and starts the post, and postFinished() reports the answer on the window's
 * thread. setSending() brackets the post by disabling Send and holding a busy cursor, while a
 * shared atomic counter tracks posts across every window.
 */
#include "ui/feedback.h"

#include "core/identity.h"
#include "core/site.h"
#include "online/feedbacklogic.h"
#include "ui/fonts.h"
#include "ui/messagedialog.h"
#include "ui/placement.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace {

// A frameless container that holds one row of the window.
QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::NoFrame);
    return frame;
}

void setColours(QFrame *frame, QPalette::ColorRole background, QPalette::ColorRole text,
                QFrame::Shadow bevel)
{
    // Colours come from the application palette, not the frame's own, so isChosen() can later
    // compare a panel against the application button colour.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(background));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(text));
    frame->setPalette(palette);
    frame->setFrameShadow(bevel);
}

// Upper limit on message characters, enforced by trimming in the textChanged handler.
constexpr int kMaxMessage = 10000;
// Shared by every feedback window. It is raised on the window's thread before a post starts and
// lowered on the worker thread once postFeedback returns.
std::atomic<int> runningPosts{0};

} // namespace

FeedbackDialog::FeedbackDialog(QWidget *parent) : QDialog(parent)
{
    // Closing deletes the window, so no pointer to it may be used after close(); the close() in
    // postFinished after a successful post frees it too.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(525, 326);
    centreOnScreen(this);
    setFont(baseFont(11));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    choicesPanel = panel(this);
    choicesPanel->setFixedHeight(46);
    auto *choices = new QHBoxLayout(choicesPanel);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(0);
    // Builds one choice panel and returns it. image is an out-parameter, which fills likeImage and
    // dislikeImage. The filter goes on the frame and on both labels because a click on a label is
    // delivered to that label, not to the frame.
    auto choice = [this](const QString &caption, const QString &picture, QLabel *&image) {
        auto *frame = new QFrame(choicesPanel);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frame->setAutoFillBackground(true);
        frame->setCursor(Qt::PointingHandCursor);
        frame->setFont(baseFont(16));
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(4, 2, 4, 2);
        image = new QLabel(frame);
        image->setPixmap(QIcon(picture).pixmap(32, 32));
        image->setFixedSize(32, 32);
        auto *text = new QLabel(caption, frame);
        text->setAlignment(Qt::AlignCenter);
        row->addWidget(image);
        row->addWidget(text, 1);
        frame->installEventFilter(this);
        image->installEventFilter(this);
        text->installEventFilter(this);
        return frame;
    };
    likePanel =
        choice(QStringLiteral("I like it!"), QStringLiteral(":/icons/smile.svg"), likeImage);
    dislikePanel =
        choice(QStringLiteral("I dislike it!"), QStringLiteral(":/icons/sad.svg"), dislikeImage);
    // Only the dislike panel has a fixed width; the like panel's stretch of 1 takes what is left
    // of the 525 px row.
    dislikePanel->setFixedWidth(256);
    choices->addWidget(likePanel, 1);
    choices->addSpacing(3);
    choices->addWidget(dislikePanel);
    // These 3 px margins replace the zero margins set above, leaving a 3 px border round both
    // panels.
    choices->setContentsMargins(3, 3, 3, 3);
    // Both panels start in the button colour, which isChosen() reads as not chosen.
    setColours(likePanel, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    setColours(dislikePanel, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    layout->addWidget(choicesPanel);

    headingLabel = new QLabel(QStringLiteral("We would really appreciate your feedback."), this);
    headingLabel->setFont(baseFont(16));
    questionLabel = new QLabel(QStringLiteral("What did you like or dislike?"), this);
    questionLabel->setFont(baseFont(13, true));
    messageEdit = new QPlainTextEdit(this);
    messageEdit->setFont(baseFont(13));
    messageEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messageEdit->setTabChangesFocus(true);
    connect(messageEdit, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount() includes the document's final paragraph separator, hence the minus one.
        // Pasting 10005 characters gives a count of 10006, so positions 10000 to the end are cut.
        // The textChanged that the removal raises then finds 10000 and does nothing.
        if (messageEdit->document()->characterCount() - 1 > kMaxMessage) {
            QTextCursor cursor(messageEdit->document());
            cursor.setPosition(kMaxMessage);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    });
    for (QWidget *w : {static_cast<QWidget *>(headingLabel), static_cast<QWidget *>(questionLabel),
                       static_cast<QWidget *>(messageEdit)}) {
        auto *box = new QHBoxLayout;
        box->setContentsMargins(3, 3, 3, 3);
        box->addWidget(w);
        // Only the message edit gets stretch 1, so it takes the height left by the fixed panels
        // and the labels.
        layout->addLayout(box, w == messageEdit ? 1 : 0);
    }

    emailPanel = panel(this);
    emailPanel->setFixedHeight(30);
    auto *emailRow = new QHBoxLayout(emailPanel);
    emailRow->setContentsMargins(3, 3, 3, 3);
    emailLabel = new QLabel(QStringLiteral("Include my e-mail:"), emailPanel);
    emailLabel->setFont(baseFont(13));
    emailLabel->setAlignment(Qt::AlignCenter);
    emailEdit = new QLineEdit(emailPanel);
    emailEdit->setFont(baseFont(13));
    // The edit itself stops typing at 100 characters.
    emailEdit->setMaxLength(100);
    emailRow->addWidget(emailLabel);
    emailRow->addWidget(emailEdit, 1);
    layout->addWidget(emailPanel);

    sendPanel = panel(this);
    sendPanel->setFixedHeight(40);
    auto *sendRow = new QHBoxLayout(sendPanel);
    sendRow->setContentsMargins(3, 3, 3, 3);
    sendButton = new QPushButton(QIcon(QStringLiteral(":/icons/envelope.svg")),
                                 QStringLiteral("Send"), sendPanel);
    sendButton->setFont(baseFont(13, true));
    sendButton->setFixedSize(180, 34);
    // With neither default nor autoDefault set, Enter in the dialog does not press Send.
    sendButton->setAutoDefault(false);
    sendButton->setDefault(false);
    sendRow->addStretch(1);
    sendRow->addWidget(sendButton);
    layout->addWidget(sendPanel);
    connect(sendButton, &QPushButton::clicked, this, &FeedbackDialog::send);

    // Tab moves from the message to the e-mail box because setTabChangesFocus is on.
    setTabOrder(messageEdit, emailEdit);
    setTabOrder(emailEdit, sendButton);
    messageEdit->setFocus();
    setUp();
}

void FeedbackDialog::setUp()
{
    // Can be called again to refresh the title from appIdentity.
    setWindowTitle(appIdentity.product + QStringLiteral(" feedback"));
}

bool FeedbackDialog::isChosen(const QFrame *panel)
{
    return panel->palette().color(QPalette::Window) !=
           QApplication::palette().color(QPalette::Button);
}

void FeedbackDialog::choose(QFrame *chosen, QFrame *other)
{
    // An already chosen panel is skipped, so a second click on it keeps it chosen rather than
    // toggling it off.
    if (!isChosen(chosen))
        setColours(chosen, QPalette::Highlight, QPalette::HighlightedText, QFrame::Sunken);
    // The other panel is reset only when it shows the highlight colour, so at most one panel is
    // highlighted after each click.
    if (other->palette().color(QPalette::Window) ==
        QApplication::palette().color(QPalette::Highlight))
        setColours(other, QPalette::Button, QPalette::WindowText, QFrame::Raised);
}

void FeedbackDialog::chooseLike()
{
    choose(likePanel, dislikePanel);
}

void FeedbackDialog::chooseDislike()
{
    choose(dislikePanel, likePanel);
}

bool FeedbackDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click: the left button released over the control it was pressed on.
    auto *w = qobject_cast<QWidget *>(watched);
    // A release is delivered to the widget that took the press, in that widget's own coordinates.
    // A press dragged off the widget before release fails the rect test and chooses nothing.
    if (event->type() == QEvent::MouseButtonRelease && w) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint())) {
            // The parentWidget test covers the picture and the caption, whose parent is the panel
            // frame.
            if (w == likePanel || w->parentWidget() == likePanel)
                chooseLike();
            else if (w == dislikePanel || w->parentWidget() == dislikePanel)
                chooseDislike();
        }
    }
    // The event is never consumed; the base filter still sees every event.
    return QDialog::eventFilter(watched, event);
}

void FeedbackDialog::send()
{
    // Clicks while a post is under way are ignored; Send is disabled then as well.
    if (m_sending)
        return;
    // The memo's lines joined with CR LF, as the service has always had them.
    const QString message =
        trimControls(messageEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    // Both flags stay false until a panel is clicked; choose() never leaves both true.
    const QString feedback = feedbackValue(isChosen(likePanel), isChosen(dislikePanel), message);
    // An empty message after trimming only beeps and returns focus to the box; nothing is posted.
    if (message.isEmpty()) {
        messageEdit->setFocus();
        QApplication::beep();
        return;
    }
    const QString email = trimControls(emailEdit->text());
    // The e-mail is optional: empty text skips validation and is passed on empty.
    if (!email.isEmpty() && !isValidEmail(email)) {
        emailEdit->setFocus();
        QMessageBox::critical(this, QStringLiteral("Failure"),
                              QStringLiteral("Invalid e-mail address!"));
        return;
    }
    const QString address = Site::host() + QStringLiteral("/php/feedback.php");
    const QStringList fields =
        feedbackFields(appIdentity.title, appIdentity.versionText, feedback, email);
    // A local copy, so the worker captures its own value rather than the member of a window that
    // may be gone.
    const FormPostOptions options = m_postOptions;
    setSending(true);
    // The post runs on its own thread so that the window keeps painting; it
    // owns copies of everything it needs and outlives a window closed early.
    auto reply = std::make_shared<std::optional<QString>>();
    // Counted before the thread exists, so postsRunning() is already true when send() returns.
    ++runningPosts;
    // Everything is captured by value. Inside, [&options] binds to the worker lambda's own copy,
    // which lives as long as the thread runs.
    QThread *post = QThread::create([reply, address, fields, options] {
        *reply = postFeedback(address, fields,
                              [&options](const QString &url, const QStringList &f, int timeoutMs) {
                                  return postForm(url, f, timeoutMs, options);
                              });
        // The count drops on the worker thread before finished is emitted, so postsRunning() can
        // turn false just before postFinished runs.
        --runningPosts;
    });
    // The thread object deletes itself after it finishes, whether or not the window still exists.
    connect(post, &QThread::finished, post, &QObject::deleteLater);
    // With this as context, the connection ends with the window, so a window closed early never
    // sees the reply. finished is emitted on the worker thread, so the call is queued onto the
    // window's thread, after reply has been written.
    connect(post, &QThread::finished, this, [this, reply] { postFinished(*reply); });
    post->start();
}

void FeedbackDialog::setSending(bool sending)
{
    // The guard keeps override cursors balanced: setOverrideCursor stacks and each
    // restoreOverrideCursor pops one, so only a real change of state pushes or pops.
    if (sending == m_sending)
        return;
    m_sending = sending;
    sendButton->setEnabled(!sending);
    if (sending)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool FeedbackDialog::postsRunning()
{
    return runningPosts.load() > 0;
}

void FeedbackDialog::postFinished(const std::optional<QString> &reply)
{
    setSending(false);
    // A reply that never arrived, as an empty optional, fails just like one that isOkReply
    // rejects.
    if (reply && isOkReply(*reply)) {
        QMessageBox::information(
            this, QStringLiteral("Success"),
            displayText(QStringLiteral("Your feedback is received.\r\rThank you!")));
        // close() on a dialog with WA_DeleteOnClose also deletes it.
        close();
    } else {
        // On failure the window stays open with Send enabled again, so the same text can be sent
        // once more.
        QMessageBox::critical(
            this, QStringLiteral("Failure"),
            displayText(QStringLiteral("Something went wrong. Your feedback could not be "
                                       "delivered.\r\rPlease try again later.")));
    }
}

// With no post running, setSending returns at once and the cursor is left alone.
FeedbackDialog::~FeedbackDialog()
{
    // Closed while a post was under way: its answer finds no window.
    setSending(false);
}
