# The choice of check. OK is not the default button, and there is no Cancel: the close box
# counts as a choice too.
object fmChooseValidation: TfmChooseValidation
  Caption = "Choose Validation"
  ClientWidth = 257
  ClientHeight = 140
  BorderStyle = bsDialog
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  object rgrpValidation: TRadioGroup
    Left = 8
    Top = 4
    Width = 241
    Height = 93
    Columns = 1
  end
  object btnOK: TButton
    Left = 91
    Top = 106
    Width = 75
    Height = 25
    Caption = "&OK"
    ModalResult = mrOk
  end
end
