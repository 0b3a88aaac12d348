# The configuration program's full-window picture viewer, placed in the main window's preview
# panel.
object fmViewer: TfmViewer
  BorderStyle = bsNone
  object imgView: TImage
    Left = 0
    Top = 0
    Width = 632
    Height = 424
    Align = alClient
    AutoSize = true
    Center = true
    Stretch = true
    OnClick = imgViewClick
    OnDblClick = imgViewDblClick
  end
end
