/*
 * Pins the exact text of the two skeleton pages that the new-document launcher writes, with CRLF
 * line ends throughout. It also checks that kFramesetCaretFromEnd cuts the frameset skeleton at
 * the expected place.
 */
#include "wizards/NewSkeletons.h"

#include <gtest/gtest.h>

TEST(NewSkeletons, StructuralTags)
{
    EXPECT_EQ(structuralSkeleton(),
              QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
                             "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                             "<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>"));
}

TEST(NewSkeletons, Frameset)
{
    const QString text = framesetSkeleton();
    // The head closes with four CRLF pairs: one ends the </head> line and the other three end
    // three empty lines before <body>.
    EXPECT_EQ(text, QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
                                   "\"DTD/xhtml1-frameset.dtd\">\r\n"
                                   "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                   "<head xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
                                   "<title>Title Goes Here</title>\r\n</head>\r\n\r\n\r\n\r\n"
                                   "<body>\r\n&nbsp\r\n</body>\r\n</html>"));
    // The caret offset counts on exactly this tail: the LF ending the middle
    // empty line, the last empty line and the body.
    EXPECT_EQ(text.right(kFramesetCaretFromEnd),
              QStringLiteral("\n\r\n<body>\r\n&nbsp\r\n</body>\r\n</html>"));
    // The literal tail is 34 characters long. So the cut falls between the CR and the LF that end
    // the middle of the three empty lines, and the left part must end on that lone CR.
    EXPECT_TRUE(text.left(text.size() - kFramesetCaretFromEnd).endsWith(QStringLiteral("</head>\r\n\r\n\r")));
}
