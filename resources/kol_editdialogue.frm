# The configuration program's one-line edit dialog.
object fmEditDialogue: TfmEditDialogue
  Caption = "Edit Dialog"
  ClientWidth = 352
  ClientHeight = 72
  BorderStyle = bsDialog
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  object edtText: TEdit
    Left = 8
    Top = 8
    Width = 336
    Height = 21
  end
  object btnOK: TButton
    Left = 104
    Top = 40
    Width = 75
    Height = 25
    Caption = "&OK"
    Default = true
    ModalResult = mrOk
  end
  object btnUndo: TButton
    Left = 186
    Top = 40
    Width = 75
    Height = 25
    Caption = "&Undo"
    OnClick = btnUndoClick
  end
  object btnCancel: TButton
    Left = 268
    Top = 40
    Width = 75
    Height = 25
    Caption = "&Cancel"
    Cancel = true
    ModalResult = mrCancel
  end
end
