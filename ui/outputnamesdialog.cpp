/*
 * A dialog that edits the pattern outputs are named by: a line edit, a preview line under it, and
 * OK, Cancel and Restore Defaults. Every change to the text runs showPreview(). showPreview()
 * checks the pattern first, asks the preview function for a name only when the pattern has no
 * error, and enables OK only while there is no error. Restore Defaults, and an empty starting
 * pattern, both put the default pattern in.
 */
#include "ui/outputnamesdialog.h"

#include "convert/output/namepattern.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OutputNamesDialog::OutputNamesDialog(const QString &pattern, Preview preview, QWidget *parent)
    : QDialog(parent), m_makeName(std::move(preview)), m_edit(new QLineEdit(this)),
      m_preview(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::RestoreDefaults,
                                     this))
{
    setObjectName(QStringLiteral("outputNamesDialog"));
    setWindowTitle(tr("Output Names"));
    auto *column = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Name each output by this pattern (the profile's extension is "
                                "added):"),
                             this);
    label->setWordWrap(true);
    column->addWidget(label);
    m_edit->setObjectName(QStringLiteral("namePatternEdit"));
    m_edit->setAccessibleName(tr("Name pattern"));
    label->setBuddy(m_edit);
    column->addWidget(m_edit);
    m_preview->setObjectName(QStringLiteral("namePreviewLabel"));
    // A file's own name is shown as it is, never as markup.
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setWordWrap(true);
    column->addWidget(m_preview);
    auto *placeholders = new QLabel(
        tr("Placeholders: %1. {date} is the input's creation date when it holds one, else the "
           "day it was last changed.")
            .arg(namePlaceholders().join(QStringLiteral(", "))),
        this);
    placeholders->setObjectName(QStringLiteral("namePlaceholdersLabel"));
    placeholders->setTextFormat(Qt::PlainText);
    placeholders->setWordWrap(true);
    // Disabled, so it is drawn greyed, as a hint rather than a control.
    placeholders->setEnabled(false);
    column->addWidget(placeholders);
    column->addStretch(1);
    column->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { setPattern(defaultNamePattern()); });
    connect(m_edit, &QLineEdit::textChanged, this, &OutputNamesDialog::showPreview);
    // An empty pattern opens the dialog on the default pattern.
    setPattern(pattern.isEmpty() ? defaultNamePattern() : pattern);
    // 420 wide, and only as tall as the contents need.
    resize(420, sizeHint().height());
}

QString OutputNamesDialog::pattern() const
{
    return m_edit->text();
}

void OutputNamesDialog::setPattern(const QString &pattern)
{
    m_edit->setText(pattern);
    showPreview();
}

QString OutputNamesDialog::previewText() const
{
    return m_preview->text();
}

void OutputNamesDialog::showPreview()
{
    // The pattern's own check comes first. The preview function then gets the error by reference,
    // so it can set its own reason; without a preview function the name stays empty.
    QString error = namePatternError(pattern());
    QString name;
    if (error.isEmpty())
        name = m_makeName ? m_makeName(pattern(), error) : QString();
    // OK follows the error alone, not the name: a valid pattern can be accepted while no file is
    // selected.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(error.isEmpty());
    // The error wins. Then an empty name shows the hint to select a file, and otherwise the
    // selected file's name is shown.
    if (!error.isEmpty())
        m_preview->setText(error);
    else if (name.isEmpty())
        m_preview->setText(tr("Select a file in the list to see its output's name here."));
    else
        m_preview->setText(tr("Selected file: %1").arg(name));
    // The accessible name follows the text, so a screen reader reads the current preview.
    m_preview->setAccessibleName(m_preview->text());
}
