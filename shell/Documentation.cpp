/*
 * Builds the paths of the manual and lesson pages under the program folder and the markup of the
 * contact page, and hands either one to the main window. Each Show function computes its path or
 * text at call time from platform::programFolder. It passes the result to MainWindow::LoadPage
 * through one helper, and the six lessons share showLesson.
 */
#include "shell/Documentation.h"

#include "platform/Paths.h"
#include "shell/MainWindow.h"

#include <QStringList>

namespace Documentation {

const QString CommentAddress = QStringLiteral("comments@lorvane.example");

QString documentationFolder(const QString& programFolder)
{
    // The folder named documentation directly inside the given program folder.
    return platform::joinPath(programFolder, QStringLiteral("documentation"));
}

QString manualPath(const QString& programFolder)
{
    return platform::joinPath(documentationFolder(programFolder), QStringLiteral("manual.htm"));
}

QString lessonPath(const QString& programFolder, int lesson)
{
    // Only 1 to 6 give a path; 0 or 7 give "", which showLesson would pass on unchanged.
    if (lesson < 1 || lesson > 6)
        return {};
    // Lesson 3, for example, becomes Lesson3.htm inside the documentation folder.
    return platform::joinPath(documentationFolder(programFolder),
                              QStringLiteral("Lesson%1.htm").arg(lesson));
}

QString contactPageText()
{
    // The form posts by mailto to CommentAddress with the subject Posted Comments; the address is
    // spliced in each time the text is built.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Contact Us</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<basefont face=\"Arial\" />"),
        QStringLiteral("<big><b>Contact Us</b></big><br />"),
        QStringLiteral("<br />"),
        QStringLiteral("The development of Lorvane has been greatly fueled by user input.  We want to hear from you!<br />"),
        QStringLiteral("<br />"),
        QStringLiteral("If you have any ideas, comments, complaints, or bugs to report, send them using the form below.<br />"),
        QStringLiteral("<br />"),
        QStringLiteral("<!-- Begin Form -->"),
        QStringLiteral("<form name=\"MailForm\" action=\"mailto:") + CommentAddress
            + QStringLiteral("?subject=Posted Comments\" method=\"POST\" enctype=\"multipart/form-data\">"),
        QStringLiteral("Your Name<br />"),
        QStringLiteral("<input type=\"TEXT\" name=\"TheName\" size=\"30\"><br />"),
        QStringLiteral("<br />"),
        QStringLiteral("Your Comments<br />"),
        QStringLiteral("<textarea name=\"TheComments\" cols=\"40\" rows=\"10\"></textarea><br />"),
        QStringLiteral("<br />"),
        QStringLiteral("<input type=\"SUBMIT\" name=\"Submit\" value=\"Submit Comments\">"),
        QStringLiteral("</form>"),
        QStringLiteral("<!-- Form End -->"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

namespace {
void show(const QString& controller)
{
    // Without a main window instance the request is dropped without notice.
    if (MainWindow* main = MainWindow::instance())
        main->LoadPage(controller);
}
void showLesson(int n) { show(lessonPath(platform::programFolder(), n)); }
} // namespace

void ShowManual() { show(manualPath(platform::programFolder())); }
void ShowLesson1() { showLesson(1); }
void ShowLesson2() { showLesson(2); }
void ShowLesson3() { showLesson(3); }
void ShowLesson4() { showLesson(4); }
void ShowLesson5() { showLesson(5); }
void ShowLesson6() { showLesson(6); }
// The contact page is generated here, not read from the documentation folder.
void ShowContactPage() { show(contactPageText()); }

} // namespace Documentation
