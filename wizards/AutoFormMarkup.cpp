/*
 * Holds the fixed field catalogue and turns a chosen list into form markup. Each catalogue entry
 * pairs a field caption with its input: a null input means a text box named after the caption, an
 * empty one means three number boxes, and anything else is written as given. The list helpers edit
 * a plain QStringList and return the row to select, which the dialog uses to rebuild its widget.
 */
#include "wizards/AutoFormMarkup.h"

namespace {

QString textInput(const QString& field)
{
    QString name = field;
    // Blanks are removed to make the control name: "First Name" becomes "FirstName", and "Address
    // 1" becomes "Address1".
    name.remove(QLatin1Char(' '));
    return QStringLiteral("<input name=\"%1\" type=\"text\" size=\"25\" maxlength = \"25\" />").arg(name);
}

QString numberInputs(const QString& prefix)
{
    // The field is a name prefix for three boxes, so "Phone" gives PhoneArea, PhoneExchange and
    // PhoneLine.
    return QStringLiteral("<input name=\"%1Area\" type=\"text\" size=\"3\" maxlength=\"3\" /> "
                          "<input name=\"%1Exchange\" type=\"text\" size=\"3\" maxlength=\"3\" /> "
                          "<input name=\"%1Line\" type=\"text\" size=\"4\" maxlength=\"4\" /> ")
        .arg(prefix);
}

struct Entry {
    const char* field;
    const char* input;  // nullptr: a text input named after the field
};

const Entry entries[] = {
    {"First Name", nullptr},
    {"Last Name", nullptr},
    {"User Name", nullptr},
    {"Password", R"(<input name="Password" type="password" size="25" maxlength = "25" />)"},
    {"Middle Name", nullptr},
    {"E-Mail Address", R"(<input name="Email" type="text" size="25" maxlength = "25" />)"},
    {"Company", nullptr},
    {"Title", nullptr},
    {"Phone", ""},
    {"Fax", ""},
    {"Address 1", nullptr},
    {"Address 2", nullptr},
    {"State", nullptr},
    {"City", nullptr},
    {"Zip Code", R"(<input name="ZipCode" type="text" size="10" maxlength = "10" />)"},
    {"Would you like to receive our newletter?", R"(<input name="Subscribe" type="checkbox" value="yes" />)"},
    {"Comments", R"(<textarea name="Comments" cols="19" rows="5"></textarea>)"},
    {"Credit Card Number", R"(<input name="CreditCardNumber" type="text" size="25" maxlength="19" />)"},
    {"Credit Card Expiration Date", R"(<input name="CreditCardExpires" type="text" size="10" maxlength="5" />)"},
};

} // namespace

namespace autoform {

QStringList catalogue()
{
    QStringList list;
    for (const Entry& e : entries)
        list << QString::fromUtf8(e.field);
    return list;
}

QString inputFor(const QString& field)
{
    for (const Entry& e : entries) {
        // Matching is on the exact caption text, so a text that differs in case or spacing falls
        // through to the empty result.
        if (field != QLatin1String(e.field))
            continue;
        if (!e.input)
            return textInput(field);
        if (!*e.input)
            return numberInputs(field);
        return QString::fromUtf8(e.input);
    }
    return QString();
}

void transfer(QStringList& chosen, const QStringList& selected)
{
    for (const QString& field : selected)
        if (!chosen.contains(field))
            chosen << field;
}

int remove(QStringList& chosen, int selected)
{
    if (selected < 0 || selected >= chosen.size())
        return selected;
    chosen.removeAt(selected);
    if (chosen.isEmpty())
        return -1;
    // Keeps the same row index, or the new last row when the last one was removed. In a three-row
    // list, removing row 2 selects row 1, and removing row 0 selects the former row 1, now at 0.
    return qMin(selected, int(chosen.size()) - 1);
}

int moveUp(QStringList& chosen, int selected)
{
    // Row 0 cannot go higher, and an out-of-range row is returned unchanged, so -1 stays -1.
    if (selected <= 0 || selected >= chosen.size())
        return selected;
    chosen.swapItemsAt(selected, selected - 1);
    return selected - 1;
}

int moveDown(QStringList& chosen, int selected)
{
    if (selected < 0 || selected + 1 >= chosen.size())
        return selected;
    chosen.swapItemsAt(selected, selected + 1);
    return selected + 1;
}

} // namespace autoform

QString generateAutoForm(const AutoFormFields& f)
{
    const QString crlf = QStringLiteral("\r\n");
    QString s = QStringLiteral("<form name=\"") + f.formName + QStringLiteral("\" method=\"post\" action=\"\">") + crlf;
    // With no chosen fields, only the form's opening and closing lines are written, without a
    // table or buttons.
    if (!f.chosen.isEmpty()) {
        s += QStringLiteral("<table width=\"450\">") + crlf;
        for (const QString& field : f.chosen) {
            s += QStringLiteral("<tr>") + crlf;
            s += QStringLiteral("<td>") + field + QStringLiteral("</td>") + crlf;
            s += QStringLiteral("<td>") + autoform::inputFor(field) + QStringLiteral("</td></tr>") + crlf;
        }
        s += QStringLiteral("<tr>") + crlf;
        s += QStringLiteral("<td>&nbsp;</td>") + crlf;
        s += QStringLiteral("<td><input name=\"submit\" type=\"submit\" value=\"Submit\">&nbsp;&nbsp;"
                            "<input name=\"reset\" type=\"reset\" value=\"Reset\"></td>") +
             crlf;
        s += QStringLiteral("</tr>") + crlf;
        s += QStringLiteral("</table>") + crlf;
    }
    return s + QStringLiteral("</form>") + crlf;
}
