#pragma once
#include <string>
#include <vector>
class TStringList {
public:
  void Add(const std::string& s) { items.push_back(s); }
  void SaveToFile(const std::string& path);
  std::vector<std::string> items;
};
