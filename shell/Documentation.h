#pragma once
// The help pages: the manual, the six tutorial lessons and the contact page,
// all shown through MainWindow::LoadPage.
#include <QString>

namespace Documentation {

// The address the contact form posts its comments to.
extern const QString CommentAddress;

// Paths in the documentation folder under the program folder.
QString documentationFolder(const QString& programFolder);
QString manualPath(const QString& programFolder);
// Lesson 1 to 6; "" for any other number.
QString lessonPath(const QString& programFolder, int lesson);

// The comment page's markup, each line ended by CR LF.
QString contactPageText();

void ShowManual();
void ShowLesson1();
void ShowLesson2();
void ShowLesson3();
void ShowLesson4();
void ShowLesson5();
void ShowLesson6();
void ShowContactPage();

} // namespace Documentation
