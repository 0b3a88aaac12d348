# The removal list of logos of the wrong size. Escape does nothing: Cancel is not the
# cancel button.
object fmInvalidLogos: TfmInvalidLogos
  Caption = "Incorrect logo resolutions"
  ClientWidth = 441
  ClientHeight = 262
  BorderStyle = bsDialog
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object gbFiles: TGroupBox
    Left = 8
    Top = 4
    Width = 337
    Height = 205
    Caption = "Logos:"
    object lbFiles: TListBox
      Left = 8
      Top = 14
      Width = 321
      Height = 183
      MultiSelect = true
      OnDblClick = lbFilesDblClick
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 216
    Width = 337
    Height = 16
    Caption = "Remaining logos will be removed from KOL when OK is clicked."
  end
  object btnOK: TButton
    Left = 356
    Top = 12
    Width = 77
    Height = 25
    Caption = "&OK"
    Default = true
    ModalResult = mrOk
    Hint = "Any files remaining will be removed from KOL"
  end
  object btnKeep: TButton
    Left = 356
    Top = 44
    Width = 77
    Height = 25
    Caption = "&Keep"
    Hint = "Ensures selected files are kept within KOL"
    OnClick = btnKeepClick
  end
  object btnSelectAll: TButton
    Left = 356
    Top = 76
    Width = 77
    Height = 25
    Caption = "&Select All"
    OnClick = btnSelectAllClick
  end
  object btnUnselectAll: TButton
    Left = 356
    Top = 108
    Width = 77
    Height = 25
    Caption = "&Unselect All"
    OnClick = btnUnselectAllClick
  end
  object btnCancel: TButton
    Left = 356
    Top = 140
    Width = 77
    Height = 25
    Caption = "&C&ancel"
    ModalResult = mrCancel
  end
  object sbStatus: TStatusBar
    Align = alBottom
    Height = 19
    SimplePanel = true
  end
end
