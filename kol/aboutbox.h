// The configuration program's about box.
#pragma once
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

class TAboutBox : public TForm {
public:
  explicit TAboutBox(TComponent* owner);
  ~TAboutBox() override { DestroyForm(); }

  TPanel* pnAbout = Field("pnAbout");
  TImage* imgLogo = Field("imgLogo");
  TButton* btnOK = Field("btnOK");
};

// Shows the about box modally and frees it.
void ShowAboutBox();
