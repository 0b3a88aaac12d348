// The one-line edit dialog with its Undo, the rename dialog built on it, and EditText, which asks
// for one line of text through it.
#pragma once
#include <string>
#include "forms.h"
#include "stdctrls.h"

class TfmEditDialogue : public TForm {
public:
  explicit TfmEditDialogue(TComponent* owner);
  ~TfmEditDialogue() override { DestroyForm(); }

  TEdit* edtText = Field("edtText");
  TButton* btnOK = Field("btnOK");
  TButton* btnUndo = Field("btnUndo");
  TButton* btnCancel = Field("btnCancel");

  // The edit's text, and the text Undo puts back.
  void SetText(const std::string& value);
  std::string GetText() const;  // untrimmed
  // The most characters the user can type; a longer text given through SetText is shown whole.
  void SetMaxLength(int value);
  void btnUndoClick(TObject* sender);

protected:
  TfmEditDialogue(TComponent* owner, const char* descriptionResource);

private:
  static const TFormHandler Handlers[];
  std::string InitialText;
};

// The edit dialog under the caption "Rename File"; the rename command fills and reads it.
class TfmRenameFile : public TfmEditDialogue {
public:
  explicit TfmRenameFile(TComponent* owner);
};

// The longest text typed into the edit dialog by every one of its callers.
inline constexpr int EditTextMaxLength = 260;

// Asks for one line of text under caption; true and text replaced on OK, false and text
// unchanged otherwise (Cancel, Escape, the close box).
bool EditText(const std::string& caption, std::string& text);
