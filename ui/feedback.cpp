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

QFrame *panel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::NoFrame);
    return frame;
}

void setColours(QFrame *frame, QPalette::ColorRole background, QPalette::ColorRole text,
                QFrame::Shadow bevel)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(background));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(text));
    frame->setPalette(palette);
    frame->setFrameShadow(bevel);
}

constexpr int kMaxMessage = 10000;
std::atomic<int> runningPosts{0};

} // namespace

TFeedbackForm::TFeedbackForm(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(525, 326);
    centreOnScreen(this);
    setFont(baseFont(11));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel3 = panel(this);
    Panel3->setFixedHeight(46);
    auto *choices = new QHBoxLayout(Panel3);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(0);
    auto choice = [this](const QString &caption, const QString &picture, QLabel *&image) {
        auto *frame = new QFrame(Panel3);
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
    Panel4 = choice(QStringLiteral("I like it!"), QStringLiteral(":/icons/smile.svg"), Image1);
    Panel5 = choice(QStringLiteral("I dislike it!"), QStringLiteral(":/icons/sad.svg"), Image2);
    Panel5->setFixedWidth(256);
    choices->addWidget(Panel4, 1);
    choices->addSpacing(3);
    choices->addWidget(Panel5);
    choices->setContentsMargins(3, 3, 3, 3);
    setColours(Panel4, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    setColours(Panel5, QPalette::Button, QPalette::WindowText, QFrame::Raised);
    layout->addWidget(Panel3);

    Label1 = new QLabel(QStringLiteral("We would really appreciate your feedback."), this);
    Label1->setFont(baseFont(16));
    Label2 = new QLabel(QStringLiteral("What did you like or dislike?"), this);
    Label2->setFont(baseFont(13, true));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(baseFont(13));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (Memo1->document()->characterCount() - 1 > kMaxMessage) {
            QTextCursor cursor(Memo1->document());
            cursor.setPosition(kMaxMessage);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    });
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Memo1)}) {
        auto *box = new QHBoxLayout;
        box->setContentsMargins(3, 3, 3, 3);
        box->addWidget(w);
        layout->addLayout(box, w == Memo1 ? 1 : 0);
    }

    Panel1 = panel(this);
    Panel1->setFixedHeight(30);
    auto *emailRow = new QHBoxLayout(Panel1);
    emailRow->setContentsMargins(3, 3, 3, 3);
    Label3 = new QLabel(QStringLiteral("Include my e-mail:"), Panel1);
    Label3->setFont(baseFont(13));
    Label3->setAlignment(Qt::AlignCenter);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setFont(baseFont(13));
    Edit1->setMaxLength(100);
    emailRow->addWidget(Label3);
    emailRow->addWidget(Edit1, 1);
    layout->addWidget(Panel1);

    Panel2 = panel(this);
    Panel2->setFixedHeight(40);
    auto *sendRow = new QHBoxLayout(Panel2);
    sendRow->setContentsMargins(3, 3, 3, 3);
    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/icons/envelope.svg")), QStringLiteral("Send"),
                              Panel2);
    BitBtn1->setFont(baseFont(13, true));
    BitBtn1->setFixedSize(180, 34);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setDefault(false);
    sendRow->addStretch(1);
    sendRow->addWidget(BitBtn1);
    layout->addWidget(Panel2);
    connect(BitBtn1, &QPushButton::clicked, this, &TFeedbackForm::BitBtn1Click);

    setTabOrder(Memo1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    Memo1->setFocus();
    FormCreate();
}

void TFeedbackForm::FormCreate()
{
    setWindowTitle(AppIdentity.Product + QStringLiteral(" feedback"));
}

bool TFeedbackForm::isChosen(const QFrame *panel)
{
    return panel->palette().color(QPalette::Window) !=
           QApplication::palette().color(QPalette::Button);
}

void TFeedbackForm::choose(QFrame *chosen, QFrame *other)
{
    if (!isChosen(chosen))
        setColours(chosen, QPalette::Highlight, QPalette::HighlightedText, QFrame::Sunken);
    if (other->palette().color(QPalette::Window) ==
        QApplication::palette().color(QPalette::Highlight))
        setColours(other, QPalette::Button, QPalette::WindowText, QFrame::Raised);
}

void TFeedbackForm::Image1Click()
{
    choose(Panel4, Panel5);
}

void TFeedbackForm::Image2Click()
{
    choose(Panel5, Panel4);
}

bool TFeedbackForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click: the left button released over the control it was pressed on.
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::MouseButtonRelease && w) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && w->rect().contains(mouse->position().toPoint())) {
            if (w == Panel4 || w->parentWidget() == Panel4)
                Image1Click();
            else if (w == Panel5 || w->parentWidget() == Panel5)
                Image2Click();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFeedbackForm::BitBtn1Click()
{
    if (m_sending)
        return;
    // The memo's lines joined with CR LF, as the service has always had them.
    const QString message =
        trimControls(Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    const QString feedback = FeedbackValue(isChosen(Panel4), isChosen(Panel5), message);
    if (message.isEmpty()) {
        Memo1->setFocus();
        QApplication::beep();
        return;
    }
    const QString email = trimControls(Edit1->text());
    if (!email.isEmpty() && !IsValidEmail(email)) {
        Edit1->setFocus();
        QMessageBox::critical(this, QStringLiteral("Failure"),
                              QStringLiteral("Invalid e-mail address!"));
        return;
    }
    const QString address = Site::host() + QStringLiteral("/php/feedback.php");
    const QStringList fields =
        FeedbackFields(AppIdentity.Title, AppIdentity.VersionText, feedback, email);
    const FormPostOptions options = m_postOptions;
    setSending(true);
    // The post runs on its own thread so that the window keeps painting; it
    // owns copies of everything it needs and outlives a window closed early.
    auto reply = std::make_shared<std::optional<QString>>();
    ++runningPosts;
    QThread *post = QThread::create([reply, address, fields, options] {
        *reply = PostFeedback(address, fields,
                              [&options](const QString &url, const QStringList &f, int timeoutMs) {
                                  return FormPost(url, f, timeoutMs, options);
                              });
        --runningPosts;
    });
    connect(post, &QThread::finished, post, &QObject::deleteLater);
    connect(post, &QThread::finished, this, [this, reply] { postFinished(*reply); });
    post->start();
}

void TFeedbackForm::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    BitBtn1->setEnabled(!sending);
    if (sending)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool TFeedbackForm::postsRunning()
{
    return runningPosts.load() > 0;
}

void TFeedbackForm::postFinished(const std::optional<QString> &reply)
{
    setSending(false);
    if (reply && IsOkReply(*reply)) {
        QMessageBox::information(
            this, QStringLiteral("Success"),
            displayText(QStringLiteral("Your feedback is received.\r\rThank you!")));
        close();
    } else {
        QMessageBox::critical(
            this, QStringLiteral("Failure"),
            displayText(QStringLiteral("Something went wrong. Your feedback could not be "
                                       "delivered.\r\rPlease try again later.")));
    }
}

TFeedbackForm::~TFeedbackForm()
{
    // Closed while a post was under way: its answer finds no window.
    setSending(false);
}
