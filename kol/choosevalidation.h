// The choice of check: a dialog offering the checks of a set, one line each, that answers the
// line the user picked. It has no Cancel: OK and the close box both count as a choice.
#pragma once
#include <cstdint>
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

// The checks a user may be offered, one bit each.
using TValidationKind = uint8_t;
inline constexpr TValidationKind vkFilesExist = 1;
inline constexpr TValidationKind vkFilesAreImages = 2;
inline constexpr TValidationKind vkLogoSize = 4;

class TfmChooseValidation : public TForm {
public:
  // One line per set bit, in bit order, the first selected.
  TfmChooseValidation(TComponent* owner, TValidationKind kinds);
  ~TfmChooseValidation() override { DestroyForm(); }

  TRadioGroup* rgrpValidation = Field("rgrpValidation");
  TButton* btnOK = Field("btnOK");

  void AddChoices(TValidationKind kinds);
  void AddChoice(const std::string& text);
};

// Shows the choice modally, without owner, and returns the index of the line selected when it
// closed, counted over the lines shown (the bit number only when every lower bit is set too).
uint8_t ChooseValidation(TValidationKind kinds);
