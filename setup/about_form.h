// TAboutBox: the setup program's about box. A double click on the logo sends it bouncing
// around the window, four pixels a tick every 40 milliseconds, with the panel and OK hidden; a
// double click on the logo or a click on the window's free area puts everything back.
#pragma once
#include "extctrls.h"
#include "forms.h"
#include "rotate_label.h"
#include "stdctrls.h"
#include "supertimer.h"

class TAboutBox : public TForm {
public:
  explicit TAboutBox(TComponent* owner);
  ~TAboutBox() override { DestroyForm(); }

  TPanel* pnAbout = Field("pnAbout");
  TRotateLabel* Label1 = Field("Label1");
  TLabel* Label2 = Field("Label2");
  TLabel* Label4 = Field("Label4");
  TImage* piLogo = Field("piLogo");
  TImage* piMove = Field("piMove");  // the moving image: the logo once it has moved
  TButton* btnOK = Field("btnOK");
  TSuperTimer* tmMove = Field("tmMove");

  void FormCreate(TObject* sender);
  // Starts the bouncing when the timer is off, stops it otherwise; also the window's click
  // while the logo bounces.
  void piLogoDblClick(TObject* sender);
  // One step of the bouncing.
  void tmMoveTimer(TObject* sender);

private:
  static const TFormHandler Handlers[];
  int SavedLeft = 0;  // the logo's place in the panel while it bounces
  int SavedTop = 0;
  int DY = 4;  // the step per tick, down (+4) or up (-4)
  int DX = 4;  // right (+4) or left (-4)
};

// Shows the about box modally, without an owner, and frees it when it closes.
void ShowAbout();
