# A form for the keyboard rules: tab rows holding controls, a label and buttons with
# mnemonics, one of them shared, one held by a disabled button as well; the last button is
# the default one.
object fmKeys: TfmKeys
  Caption = "Keys"
  ClientWidth = 420
  ClientHeight = 260
  BorderStyle = bsSingle
  Position = poScreenCenter
  object edtFirst: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
  end
  object tcOuter: TTabControl
    Left = 8
    Top = 40
    Width = 250
    Height = 150
    Tabs = ("A" "B" "C")
    object tcInner: TTabControl
      Left = 6
      Top = 28
      Width = 190
      Height = 110
      Tabs = ("X" "Y")
      object lbInner: TListBox
        Left = 6
        Top = 26
        Width = 170
        Height = 70
      end
    end
    object btnInside: TButton
      Left = 202
      Top = 28
      Width = 40
      Height = 25
      Caption = "&In"
    end
  end
  object lblName: TLabel
    Left = 270
    Top = 8
    Width = 100
    Height = 16
    Caption = "&Name:"
  end
  object edtName: TEdit
    Left = 270
    Top = 26
    Width = 140
    Height = 21
  end
  object cbCheck: TCheckBox
    Left = 270
    Top = 56
    Width = 100
    Height = 17
    Caption = "Chec&k"
  end
  object btnChange: TButton
    Left = 270
    Top = 80
    Width = 66
    Height = 25
    Caption = "C&hange"
  end
  object btnHelp: TButton
    Left = 344
    Top = 80
    Width = 66
    Height = 25
    Caption = "&Help"
  end
  object btnGone: TButton
    Left = 270
    Top = 112
    Width = 66
    Height = 25
    Caption = "&Zap"
    Enabled = false
  end
  object btnZulu: TButton
    Left = 344
    Top = 112
    Width = 66
    Height = 25
    Caption = "&Zulu"
  end
  object btnLast: TButton
    Left = 270
    Top = 144
    Width = 66
    Height = 25
    Caption = "&Last"
    Default = true
  end
end
