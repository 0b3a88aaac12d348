# The maintenance dialog: the name and folder of one favourite, new or modified.
object fmFavouriteMaintenance: TfmFavouriteMaintenance
  Caption = "Favourite"
  Left = 192
  Top = 133
  ClientWidth = 369
  ClientHeight = 105
  Position = poDesigned
  object lblName: TLabel
    Left = 8
    Top = 12
    Width = 64
    Height = 13
    Caption = "Name:"
  end
  object edtName: TEdit
    Left = 76
    Top = 8
    Width = 285
    Height = 21
  end
  object Label1: TLabel
    Left = 8
    Top = 42
    Width = 64
    Height = 13
    Caption = "Directory:"
  end
  object edtDirectory: TEdit
    Left = 76
    Top = 38
    Width = 257
    Height = 21
  end
  object sbtnBrowse: TSpeedButton
    Left = 338
    Top = 37
    Width = 23
    Height = 23
    Caption = "..."
    OnClick = sbtnBrowseClick
  end
  object btnOK: TButton
    Left = 205
    Top = 72
    Width = 75
    Height = 25
    Caption = "&OK"
    Default = true
    OnClick = btnOKClick
  end
  object btnCancel: TButton
    Left = 286
    Top = 72
    Width = 75
    Height = 25
    Caption = "&Cancel"
    Cancel = true
    ModalResult = mrCancel
  end
  object bsBrowse: TBrowseFolder
    ShowPathInStatusArea = false
    SyncCustomButton = false
  end
end
