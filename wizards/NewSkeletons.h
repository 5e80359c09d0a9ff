#pragma once
// The two fixed texts the new-document launcher starts documents with.
#include <QString>

// XHTML 1.0 Transitional: doctype, html, an empty head title and a body with
// one empty line; nine lines, no line end after "</html>".
QString structuralSkeleton();

// XHTML 1.0 Frameset: twelve lines with three empty lines between the head
// and the body, where the frame builder's frameset goes; no line end after
// "</html>".
QString framesetSkeleton();

// Where the caret goes in the frameset skeleton, counted back from its end
// (CR LF as two characters): inside the line end of the middle empty line,
// so the caret stands on that line whatever the head holds.
constexpr qsizetype kFramesetCaretFromEnd = 34;
