# The find dialog: the files found, the buttons that search, stop, select and close, and the
# status line. No button has the cancel role: Escape does nothing here.
object fmFindFiles: TfmFindFiles
  Caption = "Find"
  ClientWidth = 441
  ClientHeight = 290
  BorderStyle = bsDialog
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object grpFindFiles: TGroupBox
    Left = 8
    Top = 4
    Width = 329
    Height = 261
    Caption = "Files Found:"
    object lbFound: TListBox
      Left = 8
      Top = 18
      Width = 313
      Height = 235
      MultiSelect = true
      Hint = "Files found"
    end
  end
  object btnFind: TButton
    Left = 349
    Top = 12
    Width = 85
    Height = 25
    Caption = "&Find"
    Default = true
    Hint = "Start search"
    OnClick = btnFindClick
  end
  object btnStop: TButton
    Left = 349
    Top = 44
    Width = 85
    Height = 25
    Caption = "&Stop"
    Hint = "Stop Search"
    OnClick = btnStopClick
  end
  object btnSelectAll: TButton
    Left = 349
    Top = 88
    Width = 85
    Height = 25
    Caption = "Select &All"
    OnClick = btnSelectAllClick
  end
  object btnUnselectAll: TButton
    Left = 349
    Top = 120
    Width = 85
    Height = 25
    Caption = "&Unselect All"
    OnClick = btnUnselectAllClick
  end
  object btnOptions: TButton
    Left = 349
    Top = 164
    Width = 85
    Height = 25
    Caption = "&Options"
    Hint = "Search options"
    OnClick = btnOptionsClick
  end
  object btnClose: TButton
    Left = 349
    Top = 240
    Width = 85
    Height = 25
    Caption = "&Close"
    Hint = "Close dialog"
    OnClick = btnCloseClick
  end
  object sbStatus: TStatusBar
    Align = alBottom
    Height = 19
    SimplePanel = true
  end
  object tsFindFile: TTreeScanner
    OnFileFound = tsFindFileFileFound
    Recursive = true
  end
end
