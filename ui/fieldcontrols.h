#pragma once

#include "convert/filters/filterfields.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Where and how a field's control is made on a sheet.
struct FieldPlace
{
    QWidget *page;
    const FilterField &field;
    QString name;       // the control's objectName: the field's key
    QString label;      // the caption, translated
    QString accessible; // the control's accessible name
    QString sheet;      // the sheet's caption, for the parts' accessible names
    int labelX, labelY, x, y, width;
};

// A field's control on a sheet, made by the builder of the field's kind.
struct FieldControl
{
    // The one control named for the field; null where the field is a set
    // of buttons (Rotation).
    QWidget *control = nullptr;
    QLabel *caption = nullptr; // beside or above the control, when any
    QWidget *swatch = nullptr; // a colour's button, placed beside the box
    // Everything the group's switch turns on and off; empty for the switch.
    QList<QWidget *> parts;
    // Shows the field's value in `options`, and reads it back.
    std::function<void(const FilterOptions &options)> show;
    std::function<void(FilterOptions &options)> read;
};

FieldControl buildFieldControl(const FieldPlace &place);
