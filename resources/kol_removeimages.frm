# The removal list of files that are not valid pictures. Escape does nothing: Cancel is not the
# cancel button.
object fmRemoveImages: TfmRemoveImages
  Caption = "Invalid Images"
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
    Caption = "Any files in the list will be removed from KOL when OK is clicked."
  end
  object btnOK: TButton
    Left = 356
    Top = 12
    Width = 77
    Height = 25
    Caption = "&OK"
    Default = true
    ModalResult = mrOk
  end
  object btnKeep: TButton
    Left = 356
    Top = 44
    Width = 77
    Height = 25
    Caption = "&Keep"
    Hint = "Keep selected files within Pavora"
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
