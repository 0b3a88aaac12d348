# The favourites dialog: the favourites of one favourites file, and the commands on them.
object fmFavourite: TfmFavourite
  Caption = "Favourites"
  ClientWidth = 353
  ClientHeight = 233
  BorderStyle = bsDialog
  BorderIcons = "biSystemMenu"
  Position = poScreenCenter
  OnShow = FormShow
  OnDestroy = FormDestroy
  object grpFravourite: TGroupBox
    Left = 8
    Top = 4
    Width = 249
    Height = 169
    Caption = "Favourites:"
    object lbFavourite: TListBox
      Left = 8
      Top = 18
      Width = 233
      Height = 143
      Sorted = true
      OnClick = lbFavouriteClick
      OnDblClick = lbFavouriteDblClick
    end
  end
  object grpDirectory: TGroupBox
    Left = 8
    Top = 178
    Width = 337
    Height = 47
    Caption = "Directory:"
    object lblDirectory: TLabel
      Left = 8
      Top = 20
      Width = 321
      Height = 17
      Caption = "lblDirectory"
    end
  end
  object btnNew: TButton
    Left = 268
    Top = 10
    Width = 77
    Height = 25
    Caption = "&New"
    Default = true
    OnClick = btnNewClick
  end
  object btnModify: TButton
    Left = 268
    Top = 42
    Width = 77
    Height = 25
    Caption = "&Modify"
    OnClick = btnModifyClick
  end
  object btnDelete: TButton
    Left = 268
    Top = 74
    Width = 77
    Height = 25
    Caption = "&Delete"
    OnClick = btnDeleteClick
  end
  object btnUse: TButton
    Left = 268
    Top = 116
    Width = 77
    Height = 25
    Caption = "&Use"
    ModalResult = mrOk
    OnClick = btnUseClick
  end
  object btnClose: TButton
    Left = 268
    Top = 148
    Width = 77
    Height = 25
    Caption = "&Close"
    Cancel = true
    ModalResult = mrCancel
    OnClick = btnCloseClick
  end
end
