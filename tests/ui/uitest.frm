# A form with one control of each kind, for the class library's tests.
object fmUiTest: TfmUiTest
  Caption = "UI test"
  ClientWidth = 520
  ClientHeight = 400
  BorderStyle = bsSingle
  BorderIcons = "biSystemMenu,biMinimize"
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  ShowHint = true
  HelpFile = " uitest.hlp"
  OnCreate = FormCreate
  OnShow = FormShow
  OnClose = FormClose
  OnDestroy = FormDestroy
  object edtName: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    MaxLength = 10
    Hint = "Name|The name of the thing"
  end
  object btnOK: TButton
    Left = 360
    Top = 8
    Width = 75
    Height = 25
    Caption = "&OK"
    Default = true
    ModalResult = mrOk
    HelpContext = 7
  end
  object btnCancel: TButton
    Left = 440
    Top = 8
    Width = 75
    Height = 25
    Caption = "&Cancel"
    Cancel = true
    ModalResult = mrCancel
  end
  object btnPlain: TButton
    Left = 440
    Top = 40
    Width = 75
    Height = 25
    Caption = "&Plain"
  end
  object cbFlag: TCheckBox
    Left = 8
    Top = 40
    Width = 97
    Height = 17
    Caption = "Flag"
  end
  object spnCount: TSpinEdit
    Left = 8
    Top = 64
    Width = 60
    Height = 22
    MinValue = 0
    MaxValue = 999
    MaxLength = 3
    Value = 0
  end
  object cmbChoice: TComboBox
    Left = 80
    Top = 64
    Width = 120
    Height = 21
    Items = ("Random" "Sequential")
  end
  object lbItems: TListBox
    Left = 8
    Top = 96
    Width = 150
    Height = 100
    MultiSelect = true
    PopupMenu = pmItems
    Hint = "Right click to display menu"
  end
  object grpOptions: TGroupBox
    Left = 170
    Top = 96
    Width = 150
    Height = 60
    Caption = "Options:"
    object cbInner: TCheckBox
      Left = 8
      Top = 20
      Width = 100
      Height = 17
      Caption = "Inner"
    end
  end
  object tcPages: TTabControl
    Left = 330
    Top = 96
    Width = 180
    Height = 100
    Tabs = ("One" "Two" "Three")
    object lblInside: TLabel
      Left = 10
      Top = 40
      Width = 100
      Height = 16
      Caption = "Inside"
    end
  end
  object sbtnToggle: TSpeedButton
    Left = 8
    Top = 204
    Width = 40
    Height = 22
    Caption = "T"
    GroupIndex = 1
    AllowAllUp = true
  end
  object sbtnA: TSpeedButton
    Left = 52
    Top = 204
    Width = 40
    Height = 22
    Caption = "A"
    GroupIndex = 2
    Down = true
  end
  object sbtnB: TSpeedButton
    Left = 96
    Top = 204
    Width = 40
    Height = 22
    Caption = "B"
    GroupIndex = 2
  end
  object pnBox: TPanel
    Left = 170
    Top = 160
    Width = 150
    Height = 60
    BevelOuter = bvLowered
    object imgPicture: TImage
      Left = 2
      Top = 2
      Width = 146
      Height = 56
      Align = alClient
      Stretch = true
    end
  end
  object flbFiles: TFileListBox
    Left = 8
    Top = 232
    Width = 150
    Height = 100
    MultiSelect = true
  end
  object dlbDirs: TDirectoryListBox
    Left = 170
    Top = 232
    Width = 150
    Height = 100
    FileList = flbFiles
  end
  object dcbDrive: TDriveComboBox
    Left = 330
    Top = 232
    Width = 150
    Height = 21
    DirList = dlbDirs
  end
  object pbProgress: TProgressBar
    Left = 330
    Top = 260
    Width = 150
    Height = 16
    Max = 20
    Step = 5
  end
  object sbStatus: TStatusBar
    Height = 19
    Align = alBottom
    SimplePanel = true
  end
  object pmItems: TPopupMenu
    object miPreview: TMenuItem
      Caption = "Preview"
      ShortCut = "Ctrl+P"
    end
    object miSep: TMenuItem
      Caption = "-"
    end
    object miHidden: TMenuItem
      Caption = "Configure"
      ShortCut = "Ctrl+C"
      Visible = false
    end
    object miOff: TMenuItem
      Caption = "Off"
      ShortCut = "Ctrl+D"
      Enabled = false
    end
    object miUpdate: TMenuItem
      Caption = "Update"
      ShortCut = "F5"
    end
  end
end
