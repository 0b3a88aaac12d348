# The search options dialog: the folder at which the find dialog's search starts.
object fmOptions: TfmOptions
  Caption = "Search Options"
  ClientWidth = 345
  ClientHeight = 105
  BorderStyle = bsDialog
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  # The frame around the label, the edit and the picker's button.
  object bv: TPanel
    Left = 8
    Top = 8
    Width = 329
    Height = 57
    BevelOuter = bvLowered
    object lblPath: TLabel
      Left = 8
      Top = 8
      Width = 80
      Height = 13
      Caption = "Search Path:"
    end
    object edtSearch: TEdit
      Left = 8
      Top = 26
      Width = 281
      Height = 21
    end
    object sbtnSearch: TSpeedButton
      Left = 296
      Top = 25
      Width = 23
      Height = 23
      Caption = "..."
      OnClick = sbtnSearchClick
    end
  end
  object btnOK: TButton
    Left = 181
    Top = 72
    Width = 75
    Height = 25
    Caption = "&OK"
    Default = true
    ModalResult = mrOk
  end
  object btnCancel: TButton
    Left = 262
    Top = 72
    Width = 75
    Height = 25
    Caption = "&Cancel"
    Cancel = true
    ModalResult = mrCancel
  end
  object bsPath: TBrowseFolder
    ShowPathInStatusArea = false
    SyncCustomButton = false
  end
end
