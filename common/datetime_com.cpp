#include "datetime_com.h"
#include "commonmsgs.h"
#include "sysutils.h"

bool IsValidDateText(const std::string& text) {
  if (text == CommonText::EmptyDateText) return false;
  if (Trim(text).empty()) return false;
  TDateTime d;
  return TryStrToDate(text, d);
}
