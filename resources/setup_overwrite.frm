# The overwrite question of the setup program.
object fmOverWrite: TfmOverWrite
  Caption = "The file being installed is older than an existing file"
  ClientWidth = 350
  ClientHeight = 215
  BorderStyle = bsDialog
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  Scaled = false
  object lblUsing: TLabel
    Left = 12
    Top = 12
    Width = 120
    Height = 16
    Caption = "Using:"
  end
  object lblUsingFile: TLabel
    Left = 32
    Top = 34
    Width = 40
    Height = 16
    Caption = "File:"
  end
  object lblInstallFile: TLabel
    Left = 80
    Top = 34
    Width = 258
    Height = 16
    Caption = "InstallFile"
    FontBold = false
    ShowAccelChar = false
  end
  object lblUsingDate: TLabel
    Left = 32
    Top = 54
    Width = 40
    Height = 16
    Caption = "Date:"
  end
  object lblInstallDate: TLabel
    Left = 80
    Top = 54
    Width = 258
    Height = 16
    Caption = "InstallDate"
    FontBold = false
  end
  object lblOverwrite: TLabel
    Left = 12
    Top = 88
    Width = 120
    Height = 16
    Caption = "Overwrite:"
  end
  object lblFileName: TLabel
    Left = 32
    Top = 110
    Width = 40
    Height = 16
    Caption = "File:"
  end
  object lblExistingFile: TLabel
    Left = 80
    Top = 110
    Width = 258
    Height = 16
    Caption = "Existing File"
    FontBold = false
    ShowAccelChar = false
  end
  object Label2: TLabel
    Left = 32
    Top = 130
    Width = 40
    Height = 16
    Caption = "Date:"
  end
  object lblExistingDate: TLabel
    Left = 80
    Top = 130
    Width = 258
    Height = 16
    Caption = "File Date"
    FontBold = false
  end
  object btnYes: TButton
    Left = 10
    Top = 176
    Width = 78
    Height = 25
    Caption = "&Yes"
    Default = true
    OnClick = btnYesClick
  end
  object btnNo: TButton
    Left = 94
    Top = 176
    Width = 78
    Height = 25
    Caption = "&No"
    OnClick = btnNoClick
  end
  object btnYesToAll: TButton
    Left = 178
    Top = 176
    Width = 78
    Height = 25
    Caption = "Yes to &All"
    OnClick = btnYesToAllClick
  end
  object btnNoToAll: TButton
    Left = 262
    Top = 176
    Width = 78
    Height = 25
    Caption = "N&o To All"
    OnClick = btnNoToAllClick
  end
end
