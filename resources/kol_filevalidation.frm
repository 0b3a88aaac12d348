# The removal list of missing files. The rows still shown when Delete is pressed are the links
# to remove; Keep takes rows out of it, so their entries stay in the list.
object fmFileValidation: TfmFileValidation
  Caption = "File Validation"
  ClientWidth = 465
  ClientHeight = 233
  BorderStyle = bsSizeable
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  OnClose = FormClose
  object grpFiles: TGroupBox
    Left = 8
    Top = 8
    Width = 360
    Height = 217
    Caption = "File references to be removed:"
    object lbFiles: TListBox
      Left = 8
      Top = 18
      Width = 344
      Height = 191
      MultiSelect = true
      PopupMenu = pmFileListBox
      OnDblClick = btnKeepClick
    end
  end
  object btnSelectAll: TButton
    Left = 376
    Top = 16
    Width = 81
    Height = 25
    Caption = "&Select All"
    OnClick = btnSelectAllClick
  end
  object btnUnselectAll: TButton
    Left = 376
    Top = 48
    Width = 81
    Height = 25
    Caption = "&Unselect All"
    OnClick = btnUnselectAllClick
  end
  object btnKeep: TButton
    Left = 376
    Top = 88
    Width = 81
    Height = 25
    Caption = "&Keep"
    Default = true
    Hint = "Keep selected file links"
    OnClick = btnKeepClick
  end
  object btnDelete: TButton
    Left = 376
    Top = 120
    Width = 81
    Height = 25
    Caption = "&Delete"
    ModalResult = mrOk
    Hint = "Delete all file links shown and close dialog"
  end
  object btnCancel: TButton
    Left = 376
    Top = 200
    Width = 81
    Height = 25
    Caption = "C&ancel"
    Cancel = true
    ModalResult = mrCancel
    Hint = "Close dialog without making changes"
  end
  object pmFileListBox: TPopupMenu
    object miKeepSelected: TMenuItem
      Caption = "Keep Selected"
      ShortCut = "Ctrl+K"
      OnClick = btnKeepClick
    end
    object miDelete: TMenuItem
      Caption = "Delete File Links Shown"
      ShortCut = "Ctrl+D"
      OnClick = miDeleteClick
    end
    object N1: TMenuItem
      Caption = "-"
    end
    object miSelectAll: TMenuItem
      Caption = "Select All"
      ShortCut = "Ctrl+S"
      OnClick = btnSelectAllClick
    end
    object miUnSelectAll: TMenuItem
      Caption = "UnSelect All"
      ShortCut = "Ctrl+A"
      OnClick = btnUnselectAllClick
    end
  end
end
