#pragma once

#include <QDialog>

// The "ERROR" box of a failed entry: the encoder's log in a scrollable text,
// so a long log stays readable instead of growing a screen-high box.
class ErrorLogDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ErrorLogDialog(const QString &log, QWidget *parent = nullptr);
};
