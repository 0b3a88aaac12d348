// Stored form descriptions: a small text format kept as an RCDATA resource.
//
//   object fmMain: TfmMain          one component: name and class
//     Caption = "Main"              a property: number, "text" ("" for a quote), word, or
//     Items = ("One" "Two")         a list of texts
//     object btnOK: TButton ... end components it contains (controls it parents)
//   end
//
// Lines starting with "#" are comments.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "sysutils.h"

class EFormDescError : public Exception {
public:
  using Exception::Exception;
};

struct FormValue {
  enum Kind { Number, Text, Word, List } kind = Number;
  long long number = 0;
  std::string text;               // Text, Word
  std::vector<std::string> list;  // List

  int AsInt() const;
  bool AsBool() const;            // true / false words, or a number
  const std::string& AsText() const;
};

struct FormProperty {
  std::string name;
  FormValue value;
};

struct FormNode {
  std::string name;
  std::string className;
  std::vector<FormProperty> properties;
  std::vector<std::unique_ptr<FormNode>> children;
};

std::unique_ptr<FormNode> ParseFormDescription(const std::string& text);
// Reads the RCDATA resource of that name from the running program.
std::string LoadFormResource(const std::string& resourceName);
