/*
 * Builds a fixed-size feedback window row by row, giving translated texts, object names and
 * accessible names to the parts that tests or assistive tools reach. The identity passed in
 * supplies the product for the title and the title and version for the posted fields. Clicks on a
 * choice panel or its labels go through eventFilter() to choose(), which marks the pick in the
 * panel palettes. send() validates and posts on a worker thread, and postFinished() reports the
 * answer on the window's thread, with setSending() disabling Send and showing a busy cursor in
 * between.
 */
#include "ui/feedbackdialog.h"

#include "core/site.h"
#include "online/feedbacklogic.h"
#include "online/posthelper.h"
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

// An empty, frameless row container; each builder gives it a fixed height.
QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::NoFrame);
    return frame;
}

// Copies two roles of the application palette into the frame's Window and WindowText, so the pick
// is held in the frame's own palette.
void setColours(QFrame *frame, QPalette::ColorRole background, QPalette::ColorRole text,
                QFrame::Shadow bevel)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(background));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(text));
    frame->setPalette(palette);
    frame->setFrameShadow(bevel);
}

// A choice panel counts as chosen when its colour is not the button face.
bool isChosen(const QFrame *panel)
{
    // The comparison uses the application palette at call time, the same source setColours copies
    // from.
    return panel->palette().color(QPalette::Window) !=
           QApplication::palette().color(QPalette::Button);
}

// Character cap on the message, enforced by the trimming handler in buildMessage().
constexpr int kMaxMessage = 10000;
// Posts under way across every window of this class; read by postsRunning().
std::atomic<int> runningPosts{0};

} // namespace

FeedbackDialog::FeedbackDialog(const AppIdentity &identity, QWidget *parent)
    : QDialog(parent), m_identity(identity)
{
    // The window frees itself on close, including the close() in postFinished after a successful
    // post.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(525, 326);
    centreOnScreen(this);
    setFont(baseFont(11));
    setWindowTitle(identity.product + tr(" feedback"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildChoices(layout);
    buildMessage(layout);
    buildEmailRow(layout);
    buildSendRow(layout);
    // setTabOrder needs m_messageEdit, m_emailEdit and m_sendButton, which exist only after the
    // builders above have run.
    setTabOrder(m_messageEdit, m_emailEdit);
    setTabOrder(m_emailEdit, m_sendButton);
    m_messageEdit->setFocus();
}

// The like and dislike panels side by side.
void FeedbackDialog::buildChoices(QVBoxLayout *layout)
{
    QFrame *choicesPanel = panel(this);
    choicesPanel->setFixedHeight(46);
    auto *choices = new QHBoxLayout(choicesPanel);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(0);
    // The name argument seeds the object names: "like" gives likePanel, likeImage and likeCaption.
    m_likePanel = newChoice(choicesPanel, tr("I like it!"), QStringLiteral(":/icons/smile.svg"),
                            QStringLiteral("like"), tr("Like"));
    m_dislikePanel = newChoice(choicesPanel, tr("I dislike it!"), QStringLiteral(":/icons/sad.svg"),
                               QStringLiteral("dislike"), tr("Dislike"));
    // The dislike panel is 256 px wide; the like panel, with stretch 1, takes the rest of the row.
    m_dislikePanel->setFixedWidth(256);
    choices->addWidget(m_likePanel, 1);
    choices->addSpacing(3);
    choices->addWidget(m_dislikePanel);
    // Replaces the zero margins set above, so the row ends up with a 3 px border.
    choices->setContentsMargins(3, 3, 3, 3);
    // Both panels start in the button colour, the state isChosen() reads as not chosen.
    setColours(m_likePanel, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    setColours(m_dislikePanel, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    layout->addWidget(choicesPanel);
}

// The heading, the question and the message under them, which takes the
// height left.
void FeedbackDialog::buildMessage(QVBoxLayout *layout)
{
    auto *headingLabel = new QLabel(tr("We would really appreciate your feedback."), this);
    headingLabel->setFont(baseFont(16));
    auto *questionLabel = new QLabel(tr("What did you like or dislike?"), this);
    questionLabel->setFont(baseFont(13, true));
    m_messageEdit = new QPlainTextEdit(this);
    m_messageEdit->setObjectName(QStringLiteral("messageEdit"));
    m_messageEdit->setAccessibleName(tr("Message"));
    m_messageEdit->setFont(baseFont(13));
    m_messageEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageEdit->setTabChangesFocus(true);
    connect(m_messageEdit, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount() counts the closing paragraph separator, so one is taken off. A paste
        // reaching 10003 characters reports 10004, and the cursor selects from position 10000 to
        // the end and removes the 3 extra. The textChanged this raises then finds the count within
        // the cap.
        if (m_messageEdit->document()->characterCount() - 1 > kMaxMessage) {
            QTextCursor cursor(m_messageEdit->document());
            cursor.setPosition(kMaxMessage);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    });
    for (QWidget *w : {static_cast<QWidget *>(headingLabel), static_cast<QWidget *>(questionLabel),
                       static_cast<QWidget *>(m_messageEdit)}) {
        auto *box = new QHBoxLayout;
        box->setContentsMargins(3, 3, 3, 3);
        box->addWidget(w);
        // Stretch 1 goes to the message only; the labels keep their natural height.
        layout->addLayout(box, w == m_messageEdit ? 1 : 0);
    }
}

void FeedbackDialog::buildEmailRow(QVBoxLayout *layout)
{
    QFrame *emailPanel = panel(this);
    emailPanel->setFixedHeight(30);
    auto *emailRow = new QHBoxLayout(emailPanel);
    emailRow->setContentsMargins(3, 3, 3, 3);
    auto *emailLabel = new QLabel(tr("Include my e-mail:"), emailPanel);
    emailLabel->setFont(baseFont(13));
    emailLabel->setAlignment(Qt::AlignCenter);
    m_emailEdit = new QLineEdit(emailPanel);
    m_emailEdit->setObjectName(QStringLiteral("emailEdit"));
    m_emailEdit->setAccessibleName(tr("E-mail address"));
    m_emailEdit->setFont(baseFont(13));
    // The edit itself refuses typing past 100 characters.
    m_emailEdit->setMaxLength(100);
    emailRow->addWidget(emailLabel);
    emailRow->addWidget(m_emailEdit, 1);
    layout->addWidget(emailPanel);
}

void FeedbackDialog::buildSendRow(QVBoxLayout *layout)
{
    QFrame *sendPanel = panel(this);
    sendPanel->setFixedHeight(40);
    auto *sendRow = new QHBoxLayout(sendPanel);
    sendRow->setContentsMargins(3, 3, 3, 3);
    m_sendButton =
        new QPushButton(QIcon(QStringLiteral(":/icons/envelope.svg")), tr("Send"), sendPanel);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setAccessibleName(tr("Send"));
    m_sendButton->setFont(baseFont(13, true));
    m_sendButton->setFixedSize(180, 34);
    // With no default or autoDefault, Enter does not press Send.
    m_sendButton->setAutoDefault(false);
    m_sendButton->setDefault(false);
    sendRow->addStretch(1);
    sendRow->addWidget(m_sendButton);
    layout->addWidget(sendPanel);
    connect(m_sendButton, &QPushButton::clicked, this, &FeedbackDialog::send);
}

// A like or dislike panel: a picture and a caption, chosen by a click on
// any of the three.
QFrame *FeedbackDialog::newChoice(QWidget *row, const QString &caption, const QString &picture,
                                  const QString &name, const QString &accessibleName)
{
    auto *frame = new QFrame(row);
    frame->setObjectName(name + QStringLiteral("Panel"));
    frame->setAccessibleName(accessibleName);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    frame->setCursor(Qt::PointingHandCursor);
    frame->setFont(baseFont(16));
    auto *line = new QHBoxLayout(frame);
    line->setContentsMargins(4, 2, 4, 2);
    auto *image = new QLabel(frame);
    image->setObjectName(name + QStringLiteral("Image"));
    image->setAccessibleName(accessibleName);
    image->setPixmap(QIcon(picture).pixmap(32, 32));
    image->setFixedSize(32, 32);
    auto *text = new QLabel(caption, frame);
    text->setObjectName(name + QStringLiteral("Caption"));
    text->setAlignment(Qt::AlignCenter);
    line->addWidget(image);
    line->addWidget(text, 1);
    // Filters go on all three parts, since a click on a label goes to that label rather than to
    // the frame.
    frame->installEventFilter(this);
    image->installEventFilter(this);
    text->installEventFilter(this);
    return frame;
}

void FeedbackDialog::choose(QFrame *chosen, QFrame *other)
{
    // An already chosen panel is left alone, so clicking it twice does not unchoose it.
    if (!isChosen(chosen))
        setColours(chosen, QPalette::Highlight, QPalette::HighlightedText, QFrame::Sunken);
    // The other side is reset only when it shows the highlight colour, leaving at most one panel
    // chosen.
    if (other->palette().color(QPalette::Window) ==
        QApplication::palette().color(QPalette::Highlight))
        setColours(other, QPalette::Button, QPalette::WindowText, QFrame::Raised);
}

bool FeedbackDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click: the left button released over the control it was pressed on.
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseButtonRelease && w) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release comes to the widget that took the press, in its own coordinates; moving off
        // it before letting go chooses nothing.
        if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint())) {
            // The parentWidget test catches the image and caption labels of each panel.
            if (w == m_likePanel || w->parentWidget() == m_likePanel)
                choose(m_likePanel, m_dislikePanel);
            else if (w == m_dislikePanel || w->parentWidget() == m_dislikePanel)
                choose(m_dislikePanel, m_likePanel);
        }
    }
    // The event goes on to the base filter, so the labels still get their own handling.
    return QDialog::eventFilter(watched, event);
}

void FeedbackDialog::send()
{
    // A second click while a post is under way does nothing.
    if (m_sending)
        return;
    // The memo's lines joined with CR LF, as the service has always had them.
    const QString message =
        trimControls(m_messageEdit->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    const QString feedback =
        feedbackValue(isChosen(m_likePanel), isChosen(m_dislikePanel), message);
    // Nothing is sent for an empty message: the box gets focus and the application beeps.
    if (message.isEmpty()) {
        m_messageEdit->setFocus();
        QApplication::beep();
        return;
    }
    const QString email = trimControls(m_emailEdit->text());
    // An empty e-mail is allowed and sent as empty; only a typed address is validated.
    if (!email.isEmpty() && !isValidEmail(email)) {
        m_emailEdit->setFocus();
        QMessageBox::critical(this, tr("Failure"), tr("Invalid e-mail address!"));
        return;
    }
    const QString address = Site::host() + QStringLiteral("/php/feedback.php");
    const QStringList fields =
        feedbackFields(m_identity.title, m_identity.versionText, feedback, email);
    // A local copy, so the worker never reads the window's member.
    const FormPostOptions options = m_postOptions;
    setSending(true);
    // The post runs on its own thread so that the window keeps painting; it
    // owns copies of everything it needs and outlives a window closed early.
    auto reply = std::make_shared<std::optional<QString>>();
    // Raised before the thread starts, so postsRunning() is true as soon as send() returns.
    ++runningPosts;
    // The lambda owns copies of address, fields, options and the shared reply, and the inner
    // [&options] refers to that copy, which is alive while the worker runs. postFormInHelper is
    // the poster handed to postFeedback.
    QThread *post = QThread::create([reply, address, fields, options] {
        *reply = postFeedback(address, fields,
                              [&options](const QString &url, const QStringList &f, int timeoutMs) {
                                  return postFormInHelper(url, f, timeoutMs, options);
                              });
        // Lowered on the worker thread, before finished is emitted.
        --runningPosts;
    });
    connect(post, &QThread::finished, post, &QObject::deleteLater);
    // finished comes from the worker thread, so the call is queued to the window's thread after
    // reply is written; the this context drops the call if the window is already gone.
    connect(post, &QThread::finished, this, [this, reply] { postFinished(*reply); });
    post->start();
}

void FeedbackDialog::setSending(bool sending)
{
    // Pushes and pops of the override cursor stay paired only because repeated calls with the same
    // state return here.
    if (sending == m_sending)
        return;
    m_sending = sending;
    m_sendButton->setEnabled(!sending);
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
    // No reply at all counts as failure, as does one that isOkReply rejects.
    if (reply && isOkReply(*reply)) {
        QMessageBox::information(this, tr("Success"),
                                 displayText(tr("Your feedback is received.\r\rThank you!")));
        close();
    } else {
        // On failure the window stays open with Send enabled, ready for another try.
        QMessageBox::critical(this, tr("Failure"),
                              displayText(tr("Something went wrong. Your feedback could not be "
                                             "delivered.\r\rPlease try again later.")));
    }
}

// With no post running, setSending returns at once and the cursor is untouched.
FeedbackDialog::~FeedbackDialog()
{
    // Closed while a post was under way: its answer finds no window.
    setSending(false);
}
