// What the Job Options page and its dialogs share: their document context, the private
// DEVMODE, the printer's installable options as the driver reports them, and filtered edits.
#pragma once

#include "core/text_filter.h"
#include "docui/document_context.h"
#include "interface/private_devmode.h"

namespace zl {

// The context a page or dialog keeps in its user data (DWLP_USER).
void KeepDocumentContext(HWND dialog, DocumentContext* context);
DocumentContext* DocumentContextOf(HWND dialog);

// The document's private DEVMODE; null when the sheet has none.
PrivateDevmode* JobRecord(const DocumentContext& context);

// Whether the driver reports the installable option keyword as installed: only the answer
// "True" counts; a failing call or any other answer means not installed.
bool OptionInstalled(const DocumentContext& context, const char* keyword);

// Runs an edit's text through filter at EN_UPDATE: when it rejected characters, the edit
// gets the kept text, one simple beep sounds and the caret moves back by the number
// rejected (not before the start). capacity: the units read, terminator included.
using TextFilter = FilteredText (*)(WStringView);
void FilterEditText(HWND dialog, INT id, INT capacity, TextFilter filter);

// The end of an edit's selection, where the caret is.
DWORD EditCaret(HWND dialog, INT id);
// Focus on an edit with all of its text selected.
void FocusAndSelectAll(HWND dialog, INT id);

}  // namespace zl
