# The configuration program's main window.
object fmVelmora: TfmVelmora
  Caption = "Pavora"
  ClientWidth = 632
  ClientHeight = 443
  BorderStyle = bsSingle
  BorderIcons = "biSystemMenu,biMinimize"
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  Scaled = false
  ShowHint = true
  Visible = true
  HelpFile = " helpfile.hlp"
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  OnClick = FormClick
  OnClose = FormClose
  object pnFileList: TPanel
    Left = 0
    Top = 0
    Width = 250
    Height = 300
    BevelOuter = bvNone
    object pnLeftBox: TPanel
      Left = 4
      Top = 4
      Width = 242
      Height = 262
      BevelOuter = bvLowered
      object flbFiles: TFileListBox
        Left = 2
        Top = 2
        Width = 238
        Height = 130
        MultiSelect = true
        OnClick = flbFilesClick
        Hint = "Right click to display menu"
        PopupMenu = pmFileListBoxMenu
        OnDblClick = flbFilesDblClick
      end
      object dlbDirectory: TDirectoryListBox
        Left = 2
        Top = 134
        Width = 238
        Height = 126
        FileList = flbFiles
        PopupMenu = pmDirectory
        OnChange = dlbDirectoryChange
      end
      object pnPickFileView: TPanel
        Left = 2
        Top = 134
        Width = 238
        Height = 126
        BevelOuter = bvNone
        Visible = false
        object pnPickViewerPanel: TPanel
          Left = 0
          Top = 0
          Width = 238
          Height = 126
          Align = alClient
          BevelOuter = bvLowered
          object imgPickfileviewer: TImage
            Left = 1
            Top = 1
            Width = 236
            Height = 124
            Align = alClient
            AutoSize = true
            Center = true
            Stretch = true
            OnDblClick = imgPickFileViewerDblClick
          end
        end
      end
    end
    object pnDriveCombo: TPanel
      Left = 4
      Top = 268
      Width = 242
      Height = 30
      BevelOuter = bvNone
      object dcbDrive: TDriveComboBox
        Left = 0
        Top = 4
        Width = 180
        Height = 22
        DirList = dlbDirectory
        OnClick = dcbDriveClick
      end
      object chkFilePreview: TCheckBox
        Left = 188
        Top = 6
        Width = 52
        Height = 18
        Caption = "View"
        OnClick = chkFilePreviewClick
      end
    end
  end
  object pnSpeedButtons: TPanel
    Left = 252
    Top = 70
    Width = 34
    Height = 132
    BevelOuter = bvNone
    object sbtnSelectItem: TSpeedButton
      Left = 2
      Top = 0
      Width = 30
      Height = 28
      Caption = ">"
      Hint = "Choose selected file(s)"
      OnClick = sbtnSelectItemClick
    end
    object sbtnSelectAll: TSpeedButton
      Left = 2
      Top = 34
      Width = 30
      Height = 28
      Caption = ">>"
      Hint = "Choose all files"
      OnClick = sbtnSelectAllClick
    end
    object sbtnRemoveItem: TSpeedButton
      Left = 2
      Top = 68
      Width = 30
      Height = 28
      Caption = "<"
      Hint = "Remove selected file(s)"
      OnClick = sbtnRemoveItemClick
    end
    object sbtnRemoveAll: TSpeedButton
      Left = 2
      Top = 102
      Width = 30
      Height = 28
      Caption = "<<"
      Hint = "Remove all files"
      OnClick = sbtnRemoveAllClick
    end
  end
  object tcLogos: TTabControl
    Left = 288
    Top = 4
    Width = 340
    Height = 296
    Tabs = ("Wallpaper" "Logos" "Sounds" "Screen Savers")
    TabIndex = 0
    OnChange = tcLogosChange
    OnChanging = tcLogosChanging
    object tcItem: TTabControl
      Left = 6
      Top = 28
      Width = 328
      Height = 200
      Tabs = ("Normal")
      TabIndex = 0
      OnChange = tcItemChange
      OnChanging = tcItemChanging
      object lbSelected: TListBox
        Left = 6
        Top = 26
        Width = 316
        Height = 104
        MultiSelect = true
        OnClick = lbSelectedClick
        Hint = "Right click to display menu"
        PopupMenu = pmSelectedListbox
        OnDblClick = lbSelectedDblClick
      end
      object pnPreviewParent: TPanel
        Left = 6
        Top = 134
        Width = 316
        Height = 60
        BevelOuter = bvNone
        BevelInner = bvLowered
        OnClick = imgBMPDblClick
        object imgbmp: TImage
          Left = 2
          Top = 2
          Width = 312
          Height = 56
          Align = alClient
          AutoSize = true
          Center = true
          Stretch = true
          OnDblClick = imgBMPDblClick
        end
      end
    end
    object sbtnMoveDown: TSpeedButton
      Left = 6
      Top = 234
      Width = 36
      Height = 24
      Caption = "Dn"
      Flat = true
      Hint = "Move selected file down list"
      OnClick = sbtnMoveDownClick
    end
    object sbtnMoveUp: TSpeedButton
      Left = 44
      Top = 234
      Width = 36
      Height = 24
      Caption = "Up"
      Flat = true
      Hint = "Move selected file up list"
      OnClick = sbtnMoveUpClick
    end
    object sbtnRenameFile: TSpeedButton
      Left = 82
      Top = 234
      Width = 36
      Height = 24
      Caption = "Ren"
      Flat = true
      Hint = "Rename selected file"
      OnClick = sbtnRenameFileClick
    end
    object sbtnDelete: TSpeedButton
      Left = 120
      Top = 234
      Width = 36
      Height = 24
      Caption = "Del"
      Flat = true
      Hint = "Delete selected file(s)"
      OnClick = sbtnDeleteClick
    end
    object sbtnUseItem: TSpeedButton
      Left = 158
      Top = 234
      Width = 36
      Height = 24
      Caption = "Use"
      Flat = true
      Hint = "Use selected file"
      OnClick = sbtnUseItemClick
    end
    object sbtnFileValidation: TSpeedButton
      Left = 196
      Top = 234
      Width = 36
      Height = 24
      Caption = "Chk"
      Flat = true
      Hint = "Validate files in list"
      OnClick = sbtnFileValidationClick
    end
    object sbtnFullPath: TSpeedButton
      Left = 248
      Top = 234
      Width = 40
      Height = 24
      Caption = "Path"
      GroupIndex = 1
      AllowAllUp = true
      Hint = "View Path"
      OnClick = sbtnFullPathClick
    end
    object sbtnPreview: TSpeedButton
      Left = 290
      Top = 234
      Width = 44
      Height = 24
      Caption = "View"
      GroupIndex = 2
      AllowAllUp = true
      Down = true
      Hint = "Preview"
      OnClick = chkPreviewClick
    end
    object sbtnSort: TSpeedButton
      Left = 234
      Top = 234
      Width = 12
      Height = 24
      Caption = "S"
      Visible = false
      OnClick = sbtnSortClick
    end
    object lblNextItem: TLabel
      Left = 8
      Top = 268
      Width = 40
      Height = 16
      Caption = "Next:"
    end
    object lblNext: TLabel
      Left = 50
      Top = 268
      Width = 282
      Height = 16
      Caption = "<None>"
      Hint = "Double click to preview"
      OnDblClick = lblNextDblClick
    end
  end
  object grpOptions: TGroupBox
    Left = 4
    Top = 304
    Width = 360
    Height = 116
    Caption = "Options:"
    OnEnter = grpOptionsEnter
    object lblRotation: TLabel
      Left = 10
      Top = 24
      Width = 64
      Height = 16
      Caption = "Rotation:"
    end
    object cmbRotation: TComboBox
      Left = 78
      Top = 20
      Width = 110
      Height = 22
      Items = ("Random" "Sequential")
      Hint = "Specifies how files are chosen for displaying"
      OnChange = ApplyToAll
    end
    object lblChange: TLabel
      Left = 10
      Top = 54
      Width = 64
      Height = 16
      Caption = "Change:"
    end
    object spnFrequency: TSpinEdit
      Left = 78
      Top = 50
      Width = 56
      Height = 22
      MinValue = 0
      MaxValue = 999
      MaxLength = 3
      Value = 0
      Hint = "Frequency of when files will be changed 0 changes the file(s) on every start up)"
      OnChange = ApplyToAll
    end
    object lblDays: TLabel
      Left = 140
      Top = 54
      Width = 50
      Height = 16
      Caption = "Day(s)"
    end
    object cbActive: TCheckBox
      Left = 210
      Top = 22
      Width = 80
      Height = 18
      Caption = "Active"
      Checked = true
      Hint = "Specifies whether images will be changed for this catagory"
      OnClick = ApplyToAll
    end
    object cbGlobal: TCheckBox
      Left = 210
      Top = 52
      Width = 80
      Height = 18
      Caption = "Global"
      Hint = "Toggles whether all option changes effect all catagories"
      OnClick = cbGlobalClick
    end
    object cmbTile: TComboBox
      Left = 78
      Top = 82
      Width = 110
      Height = 22
      Items = ("Centre" "Tile")
      Hint = "Tile or Centre wallpapers"
      OnChange = cmbTileChange
    end
  end
  object grpButtons: TGroupBox
    Left = 368
    Top = 304
    Width = 260
    Height = 116
    object btnOK: TButton
      Left = 8
      Top = 16
      Width = 78
      Height = 26
      Caption = "&OK"
      Default = true
      Hint = "Apply changes and exit"
      OnClick = btnOKClick
    end
    object btnCancel: TButton
      Left = 91
      Top = 16
      Width = 78
      Height = 26
      Caption = "&Cancel"
      Cancel = true
      ModalResult = mrCancel
      Hint = "Exit without applying changes"
      OnClick = btnCancelClick
    end
    object btnApply: TButton
      Left = 174
      Top = 16
      Width = 78
      Height = 26
      Caption = "&Apply"
      Hint = "Apply changes without exiting"
      OnClick = btnApplyClick
    end
    object btnChange: TButton
      Left = 8
      Top = 48
      Width = 78
      Height = 26
      Caption = "C&hange"
      Hint = "Change logos and wallpaper (identical to running Quillet.exe)"
      OnClick = btnChangeClick
    end
    object btnHelp: TButton
      Left = 91
      Top = 48
      Width = 78
      Height = 26
      Caption = "&Help"
      HelpContext = 1
      OnClick = btnHelpClick
    end
    object btnAbout: TButton
      Left = 174
      Top = 48
      Width = 78
      Height = 26
      Caption = "A&bout"
      Hint = "Program information"
      OnClick = btnAboutClick
    end
    object btnFind: TButton
      Left = 8
      Top = 80
      Width = 78
      Height = 26
      Caption = "&Find"
      HelpContext = 1
      OnClick = btnFindClick
    end
    object btnFavourite: TButton
      Left = 91
      Top = 80
      Width = 78
      Height = 26
      Caption = "Fa&vourites"
      OnClick = Favourite
    end
  end
  object sbStatus: TStatusBar
    Height = 19
    Align = alBottom
    SimplePanel = true
  end
  object pnPreview: TPanel
    Left = 0
    Top = 0
    Width = 632
    Height = 424
    BevelOuter = bvNone
    Visible = false
  end
  object aeRunner: TAppExec
    ExeName = "Quillet.exe"
    Wait = true
    WindowState = wsNormal
  end
  object pmSelectedListbox: TPopupMenu
    object miSelectedListboxPreview: TMenuItem
      Caption = "Preview"
      ShortCut = "Ctrl+P"
      OnClick = miSelectedListboxPreviewClick
    end
    object miSelectedListboxUseImage: TMenuItem
      Caption = "Use "
      ShortCut = "Ctrl+U"
      OnClick = sbtnUseItemClick
    end
    object boxConfigure: TMenuItem
      Caption = "Configure"
      ShortCut = "Ctrl+C"
      Visible = false
      OnClick = boxConfigureClick
    end
    object N1: TMenuItem
      Caption = "-"
    end
    object miSelectedListboxGotoDirectory: TMenuItem
      Caption = "Goto Directory"
      ShortCut = "Ctrl+G"
      OnClick = miSelectedListboxGotoDirectoryClick
    end
    object N2: TMenuItem
      Caption = "-"
    end
    object miSelectedListboxDeleteSelectedFiles: TMenuItem
      Caption = "Delete Selected Files"
      ShortCut = "Ctrl+D"
      Hint = "WARNING:  Deleted files cannot be recovered"
      OnClick = sbtnDeleteClick
    end
    object miSelectedListboxRenameFile: TMenuItem
      Caption = "Rename File"
      ShortCut = "Ctrl+R"
      OnClick = sbtnRenameFileClick
    end
    object miSelectedListboxValidateFiles: TMenuItem
      Caption = "File Validation"
      ShortCut = "Ctrl+F"
      OnClick = sbtnFileValidationClick
    end
    object N3: TMenuItem
      Caption = "-"
    end
    object miSelectedListboxRemoveSelected: TMenuItem
      Caption = "Remove Selected "
      ShortCut = "Ctrl+S"
      OnClick = sbtnRemoveItemClick
    end
    object miSelectedListboxRemoveAll: TMenuItem
      Caption = "Remove All"
      ShortCut = "Ctrl+A"
      OnClick = sbtnRemoveAllClick
    end
    object N4: TMenuItem
      Caption = "-"
    end
    object miSelectedListboxMoveDown: TMenuItem
      Caption = "Move Down"
      ShortCut = "Ctrl+X"
      OnClick = sbtnMoveDownClick
    end
    object miSelectedListboxMoveUp: TMenuItem
      Caption = "Move Up"
      ShortCut = "Ctrl+Z"
      OnClick = sbtnMoveUpClick
    end
  end
  object pmFileListBoxMenu: TPopupMenu
    object miFileListBoxMenuPreview: TMenuItem
      Caption = "Preview"
      ShortCut = "Ctrl+P"
      OnClick = miFileListBoxMenuPreviewClick
    end
    object N5: TMenuItem
      Caption = "-"
    end
    object miFileListBoxMenuChooseAll: TMenuItem
      Caption = "Choose All"
      ShortCut = "Ctrl+A"
      OnClick = sbtnSelectAllClick
    end
    object miFileListBoxMenuChooseSelectedFiles: TMenuItem
      Caption = "Choose Selected"
      ShortCut = "Ctrl+S"
      OnClick = sbtnSelectItemClick
    end
    object N6: TMenuItem
      Caption = "-"
    end
    object miFileListBoxMenuUpdate: TMenuItem
      Caption = "Update"
      ShortCut = "F5"
      OnClick = miFileListBoxMenuUpdateClick
    end
  end
  object pmDirectory: TPopupMenu
    object miDirectoryFaviourite: TMenuItem
      Caption = "Faviourite"
      ShortCut = "Ctrl+F"
      OnClick = Favourite
    end
    object AddFaviourite1: TMenuItem
      Caption = "Add Faviourite"
      ShortCut = "Ctrl+D"
      OnClick = AddFaviourite1Click
    end
    object N7: TMenuItem
      Caption = "-"
    end
    object miDirectoryChooseAll: TMenuItem
      Caption = "Choose All"
      ShortCut = "Ctrl+A"
      OnClick = sbtnSelectAllClick
    end
    object N8: TMenuItem
      Caption = "-"
    end
    object miDirectoryGotoDirectory: TMenuItem
      Caption = "Goto directory"
      ShortCut = "Ctrl+G"
      OnClick = miDirectoryGotoDirectoryClick
    end
    object N9: TMenuItem
      Caption = "-"
    end
    object miDirectoryUpdate: TMenuItem
      Caption = "Update"
      ShortCut = "F5"
      OnClick = miDirectoryUpdateClick
    end
  end
end
