# The setup program's about box.
object AboutBox: TAboutBox
  Caption = "About"
  ClientWidth = 261
  ClientHeight = 158
  BorderStyle = bsDialog
  BorderIcons = ""
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  Scaled = false
  OnCreate = FormCreate
  object pnAbout: TPanel
    Align = alTop
    Height = 121
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object Label1: TRotateLabel
      Left = 2
      Top = 8
      Width = 257
      Height = 26
      Caption = "Quenvo"
      Escapement = 0
      TextStyle = tsNone
      Alignment = taCenter
      Transparent = true
      FontName = "Arial"
      FontHeight = 19
      FontBold = true
    end
    object Label2: TLabel
      Left = 96
      Top = 56
      Width = 156
      Height = 16
      Caption = "Version 0.2  (7-2-1998)"
    end
    object Label4: TLabel
      Left = 96
      Top = 80
      Width = 156
      Height = 16
      Caption = "2 February 1998"
    end
    object piLogo: TImage
      Left = 13
      Top = 44
      Width = 68
      Height = 69
      Stretch = true
      Center = true
      OnDblClick = piLogoDblClick
    end
  end
  # The moving image until the logo first moves; hidden, so that it takes no clicks meant for
  # the window's free area.
  object piMove: TImage
    Left = 152
    Top = 44
    Width = 105
    Height = 105
    Visible = false
  end
  object btnOK: TButton
    Left = 93
    Top = 128
    Width = 75
    Height = 25
    Caption = "OK"
    Default = true
    ModalResult = mrOk
  end
  object tmMove: TSuperTimer
    Interval = 40
    Enabled = false
    OnTimer = tmMoveTimer
  end
end
