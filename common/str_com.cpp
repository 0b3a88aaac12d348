#include "str_com.h"

std::string ReplaceFirst(const std::string& s, const std::string& find, const std::string& replace) {
  if (find.empty()) return s;
  size_t p = s.find(find);
  if (p == std::string::npos) return s;
  std::string r = s;
  r.replace(p, find.size(), replace);
  return r;
}
