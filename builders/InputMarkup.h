#pragma once
// The one form control the form field builder writes: an `input` of one of
// nine types, a `select` with its options, a `textarea` or a `button`.
#include <QList>
#include <QString>

struct InputOption {
    QString text;   // "Text Displayed"
    QString value;  // "Value"
};

struct InputFields {
    enum class Type {
        Button,
        Checkbox,
        FileSearch,
        Hidden,
        Image,
        Listbox,
        Password,
        Radio,
        Reset,
        Submit,
        Text,
        Textbox,
    };
    Type type = Type::Button;

    // Common to every type.
    QString name;
    QString id;
    QString className;
    QString title;
    QString accessKey;
    bool disabled = false;

    // Checkbox
    QString checkboxValue;
    bool checked = false;
    // Hidden
    QString hiddenValue;
    // Image
    QString imageAlign;
    QString imageSource;
    // Listbox
    QString listSize;
    bool multiple = false;
    QList<InputOption> options;
    // Radio
    QString radioText;
    QString radioValue;
    // Button, Reset, Submit
    QString buttonLabel;
    // Text, Password, File Search (size only)
    QString width;
    QString maxLength;
    QString textValue;
    // Textbox
    QString cols;
    QString rows;
    QString textboxValue;
};

// One element; a list is several lines joined by CR LF, none after
// "</select>". Only the chosen type's own fields are read.
QString generateInput(const InputFields& fields);
