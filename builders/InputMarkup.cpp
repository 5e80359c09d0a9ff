/*
 * Builds a single form control as text. A switch on the field type picks the opening tag and that
 * type's own attributes, while every type shares the same common attributes in a fixed order. Text
 * and Password share one helper and differ only in their opening.
 */
#include "builders/InputMarkup.h"

#include "dialogs/AttributeText.h"

namespace {

QString attr(const char* name, const QString& value)
{
    return dialogs::optionalAttribute(QLatin1StringView(name), value);
}

QString common(const InputFields& f)
{
    // The order is fixed for every type: name, id, class, title, accesskey, then disabled.
    QString c = attr("name", f.name) + attr("id", f.id) + attr("class", f.className) + attr("title", f.title) +
                attr("accesskey", f.accessKey);
    if (f.disabled)
        c += QStringLiteral(" disabled=\"disabled\"");
    return c;
}

QString textLike(const char* opening, const InputFields& f)
{
    return QLatin1String(opening) + common(f) + attr("size", f.width) + attr("maxlength", f.maxLength) +
           attr("value", f.textValue) + QStringLiteral(" />");
}

} // namespace

QString generateInput(const InputFields& f)
{
    using T = InputFields::Type;
    // Only the self-closing input types use this; textarea, select and button end with closing
    // tags instead.
    const QString close = QStringLiteral(" />");
    switch (f.type) {
    case T::Checkbox:
        return QStringLiteral("<input type=\"checkbox\"") + common(f) + attr("value", f.checkboxValue) +
               (f.checked ? QStringLiteral(" checked=\"checked\"") : QString()) + close;
    case T::Hidden:
        return QStringLiteral("<input type=\"hidden\"") + common(f) + attr("value", f.hiddenValue) + close;
    case T::Image:
        return QStringLiteral("<input type=\"image\"") + common(f) + attr("align", f.imageAlign) +
               attr("src", f.imageSource) + close;
    case T::Password:
        // The one upper-case opening is kept: pages built before compare
        // equal to what the builder writes now.
        return textLike("<INPUT TYPE=\"password\"", f);
    case T::Text:
        return textLike("<input type=\"text\"", f);
    case T::FileSearch:
        return QStringLiteral("<input type=\"file\"") + common(f) + attr("size", f.width) + close;
    case T::Radio:
        // radioText follows the closed element, so it is written as page text after the input, not
        // inside the tag.
        return QStringLiteral("<input type=\"radio\"") + common(f) + attr("value", f.radioValue) + close +
               f.radioText;
    case T::Reset:
        return QStringLiteral("<input type=\"reset\"") + common(f) + attr("value", f.buttonLabel) + close;
    case T::Submit:
        return QStringLiteral("<input type=\"submit\"") + common(f) + attr("value", f.buttonLabel) + close;
    case T::Textbox:
        return QStringLiteral("<textarea") + common(f) + attr("cols", f.cols) + attr("rows", f.rows) +
               QLatin1Char('>') + f.textboxValue + QStringLiteral("</textarea>");
    case T::Listbox: {
        // Each option ends with CR LF, so "</select>" begins its own line and nothing trails it;
        // with no options the select still gets its closing line.
        QString s = QStringLiteral("<select") + common(f) + attr("size", f.listSize) +
                    (f.multiple ? QStringLiteral(" multiple=\"multiple\"") : QString()) + QStringLiteral(">\r\n");
        for (const InputOption& o : f.options)
            s += QStringLiteral("<option value=\"") + o.value + QStringLiteral("\">") + o.text +
                 QStringLiteral("</option>\r\n");
        return s + QStringLiteral("</select>");
    }
    case T::Button:
        // Button leaves the switch and is built after it, as is any value outside the listed
        // types.
        break;
    }
    return QStringLiteral("<button") + common(f) + QLatin1Char('>') + f.buttonLabel + QStringLiteral("</button>");
}
