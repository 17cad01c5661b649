// Whether the texts of a laid-out dialog fit their controls: every static text, check box, radio
// button, push button and group box caption is measured with the control's own font against the
// room the control gives it, and every entry of a combo box against its selection field.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace qx::test {

// One readable line per text that does not fit ("ctl 1203 'text': needs 212 x 13, has 190 x 13"),
// for the dialog and its child windows (nested pages too). where starts each line.
std::vector<std::string> DialogFitProblems(HWND dialog, const std::string& where);

// The texts a dialog shows (static texts, buttons, check boxes, radio buttons, group box
// captions) by control id, with those of the property sheet page it shows.
std::vector<std::pair<int, std::wstring>> ShownTexts(HWND dialog);

// Shown texts that read as the same dialog's English ones (english: its ShownTexts in English)
// though the language's tables (ownTexts) hold no such text: a word no table gave.
std::vector<std::string> EnglishTexts(HWND dialog, const std::string& where,
                                      const std::vector<std::pair<int, std::wstring>>& english,
                                      const std::set<std::wstring>& ownTexts);

// Letters marked "&" that two controls of one dialog share; with english the same dialog's
// English texts by control id, pairs that English shares too are left out.
std::vector<std::string> SharedAccelerators(HWND dialog, const std::string& where,
                                            const std::vector<std::pair<int, std::wstring>>* english = nullptr);
// The same for captions gathered by the caller (a property sheet's buttons with its page's).
std::vector<std::string> SharedAccelerators(const std::vector<std::pair<int, std::wstring>>& texts,
                                            const std::string& where,
                                            const std::vector<std::pair<int, std::wstring>>* english = nullptr);
// The letter a caption marks with a single "&", upper-cased; 0 for none ("&&" is a plain "&").
wchar_t AcceleratorOf(const std::wstring& caption);

// The captions of the dialog's controls by id, for SharedAccelerators.
std::vector<std::pair<int, std::wstring>> ControlTexts(HWND dialog);

} // namespace qx::test
