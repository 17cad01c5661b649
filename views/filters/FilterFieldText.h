// How a filter text of several lines is shown where there is room for one line only (the
// filters list and the status pane), and how the properties dialog's boxes show every line.
// The texts themselves are never changed: these forms are for display alone. Window-free.
#pragma once

#include <string>

// The lines of text on one line. Pattern texts are joined by "; ", or by a blank after a line
// that ends in a separator of its own (";" or ","); prose (the comments) is joined by a blank.
// Empty lines are left out; a text of one line is returned as it is.
std::wstring FilterTextOnOneLine(const std::wstring& text, bool prose);

// The text with every line break as the edit box draws one, CR LF: a text read from a file has
// bare line feeds, which an edit box shows as nothing at all.
std::wstring FilterTextForEditBox(const std::wstring& text);
