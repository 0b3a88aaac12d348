# The configuration program's about box.
object AboutBox: TAboutBox
  Caption = "About"
  ClientWidth = 260
  ClientHeight = 158
  BorderStyle = bsDialog
  BorderIcons = ""
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  object pnAbout: TPanel
    Left = 0
    Top = 0
    Width = 260
    Height = 121
    Align = alTop
    BevelOuter = bvLowered
    BevelInner = bvRaised
    object imgLogo: TImage
      Left = 13
      Top = 44
      Width = 32
      Height = 32
    end
    object lblProduct: TLabel
      Left = 60
      Top = 52
      Width = 180
      Height = 18
      Caption = "Pavora"
    end
  end
  object btnOK: TButton
    Left = 92
    Top = 127
    Width = 75
    Height = 25
    Caption = "OK"
    Default = true
    ModalResult = mrOk
  end
end
