# The setup wizard. Its caption is set when it starts.
# The three buttons come first: they lie over the notebook's foot, and a window made earlier
# lies above the later ones (and comes first in the Tab order). The banner's label is made after
# its gradient, so that it is drawn over it.
object fmSetup: TfmSetup
  Caption = "Setup"
  ClientWidth = 485
  ClientHeight = 364
  BorderStyle = bsSingle
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  Scaled = false
  Visible = false
  ActiveControl = btnNext
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object btnPrevious: TButton
    Left = 200
    Top = 332
    Width = 100
    Height = 25
    Caption = "<< &Previous"
    Enabled = false
    OnClick = btnPreviousClick
  end
  object btnNext: TButton
    Left = 304
    Top = 332
    Width = 90
    Height = 25
    Caption = "&Next >>"
    OnClick = btnNextClick
  end
  object btnExit: TButton
    Left = 398
    Top = 332
    Width = 80
    Height = 25
    Caption = "&Exit"
    OnClick = btnExitClick
  end
  object sbtnAbout: TSpeedButton
    Left = 0
    Top = 339
    Width = 59
    Height = 25
    Glyph = "SETUPABOUT"
    NumGlyphs = 2
    Hint = "About"
    OnClick = sbtnAboutClick
  end
  object gbLogo: TGradientBack
    BackColor = clGreen
    Direction = gdDown
  end
  object rlblLogo: TRotateLabel
    Align = alClient
    Escapement = 90
    TextStyle = tsNone
    Alignment = taCenter
    AutoSize = false
    Transparent = true
    Caption = "Marlith    "
    FontName = "Times New Roman"
    FontHeight = 35
    FontBold = true
    FontItalic = true
    FontColor = clNavy
  end
  object nbMain: TNotebook
    Left = 59
    Top = 0
    Width = 426
    Height = 364
    Align = alRight
    Color = clSilver
    object pgNotes: TPage
      Caption = "ReadMe"
      object grpNotes: TGroupBox
        Left = 8
        Top = 6
        Width = 410
        Height = 288
        Caption = "Readme Information"
        object memNotes: TRichEdit
          Left = 10
          Top = 20
          Width = 390
          Height = 258
          ReadOnly = true
          Color = clSilver
          ScrollBars = ssVertical
          HideScrollBars = false
          FontName = "Arial"
          FontHeight = 12
          FontBold = false
        end
      end
      object lblLicense: TLabel
        Left = 8
        Top = 302
        Width = 410
        Height = 18
        Alignment = taCenter
        Caption = ""
      end
    end
    object pgDestination: TPage
      Caption = "Install"
      object grpDestination: TGroupBox
        Left = 8
        Top = 6
        Width = 410
        Height = 136
        Caption = "Installation Destination"
        object lblDirectory: TLabel
          Left = 14
          Top = 24
          Width = 300
          Height = 16
          Caption = "Directory:"
        end
        object edtDirectory: TEdit
          Left = 14
          Top = 42
          Width = 350
          Height = 22
          ReadOnly = true
          Color = clSilver
        end
        object sbtnDirectory: TSpeedButton
          Left = 370
          Top = 41
          Width = 26
          Height = 24
          Caption = "..."
          OnClick = sbtnDirectoryClick
        end
        object lblNew: TLabel
          Left = 14
          Top = 78
          Width = 300
          Height = 16
          Caption = "New Program Folder:"
        end
        object edtNew: TEdit
          Left = 14
          Top = 96
          Width = 382
          Height = 22
          OnChange = edtNewChange
        end
      end
      object lblInstallHint: TLabel
        Left = 14
        Top = 156
        Width = 398
        Height = 60
        WordWrap = true
        Caption = ""
      end
    end
    object pgSettings: TPage
      Caption = "Copy"
      object grpSettings: TGroupBox
        Left = 8
        Top = 6
        Width = 410
        Height = 92
        Caption = "Installation Settings"
        object lblSettingsDirectory: TLabel
          Left = 14
          Top = 28
          Width = 108
          Height = 16
          Caption = "Directory:"
        end
        object lblInstallDirectory: TLabel
          Left = 126
          Top = 28
          Width = 274
          Height = 16
          ShowAccelChar = false
          Caption = ""
        end
        object lblSettingsMenu: TLabel
          Left = 14
          Top = 56
          Width = 108
          Height = 16
          Caption = "Program Menu:"
        end
        object lblInstallProgramMenu: TLabel
          Left = 126
          Top = 56
          Width = 274
          Height = 16
          ShowAccelChar = false
          Caption = ""
        end
      end
      object lblInstallLocation: TLabel
        Left = 14
        Top = 112
        Width = 398
        Height = 60
        WordWrap = true
        ShowAccelChar = false
        Caption = "% will be installed to the above directory and start menu folder.  Click Next to begin installation."
      end
    end
    object pgProgress: TPage
      Caption = "Install"
      object gbxInstall: TGroupBox
        Left = 8
        Top = 6
        Width = 410
        Height = 282
        Caption = "Progress"
        object pbProgress: TProgressBar
          Left = 14
          Top = 22
          Width = 382
          Height = 18
          Min = 0
          Max = 100
          Step = 1
        end
        object lblFile: TLabel
          Left = 14
          Top = 50
          Width = 300
          Height = 16
          Caption = "Copying File:"
        end
        object edtFile: TEdit
          Left = 14
          Top = 68
          Width = 382
          Height = 22
          ReadOnly = true
          Color = clSilver
          TabStop = false
        end
        object lblProgressList: TLabel
          Left = 14
          Top = 100
          Width = 300
          Height = 16
          Caption = "Install Progress:"
        end
        object lbProgress: TListBox
          Left = 14
          Top = 118
          Width = 382
          Height = 152
        end
      end
      object lblResult: TLabel
        Left = 8
        Top = 294
        Width = 410
        Height = 34
        Alignment = taCenter
        ShowAccelChar = false
        Caption = ""
      end
    end
  end
  object bsBrowse: TBrowseFolder
    Title = "Browse for folder"
    Flags = ("bfDontGoBelowDomain" "bfStatusText")
    ShowPathInStatusArea = false
  end
end
