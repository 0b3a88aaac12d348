# The progress window shown while a check runs: no buttons, no handlers.
object fmProgress: TfmProgress
  Caption = "Progress Dialog"
  ClientWidth = 368
  ClientHeight = 112
  BorderStyle = bsNone
  Position = poScreenCenter
  object Panel1: TPanel
    Align = alClient
    BevelInner = bvRaised
    object Panel2: TPanel
      Left = 2
      Top = 2
      Width = 364
      Height = 108
      Align = alClient
      BevelInner = bvRaised
      object Panel3: TPanel
        Left = 4
        Top = 4
        Width = 356
        Height = 100
        Align = alClient
        BevelOuter = bvLowered
        object lblTitle: TLabel
          Left = 8
          Top = 8
          Width = 340
          Height = 24
          Caption = "Checking Files"
          Alignment = taCenter
          FontName = "Arial"
          FontHeight = 21
          FontBold = true
        end
        object lblProgress: TLabel
          Left = 8
          Top = 36
          Width = 340
          Height = 19
          Caption = "Progress..."
          Alignment = taCenter
          FontName = "Arial"
          FontHeight = 16
          FontBold = true
        end
        object pbProgress: TProgressBar
          Left = 22
          Top = 62
          Width = 311
          Height = 25
        end
      end
    end
  end
end
