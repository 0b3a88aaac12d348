// Stored form descriptions: a small text format kept as an RCDATA resource.
//
//   object fmMain: TfmMain          one component: name and class
//     Caption = "Main"              a property: number, "text" ("" for a quote), word, or
//     Items = ("One" "Two")         a list of texts
//     OnShow = FormShow             an event (a property named On...): a handler of the form
//     object btnOK: TButton ... end components it contains (controls it parents)
//   end
//
// Lines starting with "#" are comments.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "events.h"
#include "sysutils.h"

// A fault of a form description; its text names the form, the line, the control and the property.
class EFormDescError : public Exception {
public:
  using Exception::Exception;
};

// A value that a property cannot take, raised by the components' property setters, which do not
// know where they are; the form's loader makes it an EFormDescError that says where.
class EFormValueError : public Exception {
public:
  explicit EFormValueError(std::string message, std::string property = {})
      : Exception(std::move(message)), Property(std::move(property)) {}
  std::string Property;  // when raised after loading (a reference): the property at fault
};

// The event a handler value carries: the form's member function, ready to fire.
using TFormEvent = std::variant<std::monostate, TNotifyEvent, TCloseEvent, TAllowEvent>;

struct FormValue {
  enum Kind { Number, Text, Word, List, Handler } kind = Number;
  long long number = 0;
  std::string text;               // Text, Word, Handler (its name); Number as written
  std::vector<std::string> list;  // List
  TFormEvent event;               // Handler

  int AsInt() const;              // a number within the range of int
  bool AsBool() const;            // true / false words, or a number
  const std::string& AsText() const;
  const std::string& AsName() const;  // a word naming another component
  // The index of the word among names.
  int AsEnum(std::initializer_list<const char*> names) const;
  const std::vector<std::string>& AsList() const;
  // The handler's event, when it is of kind E.
  template <class E>
  E AsEvent() const {
    if (kind == Handler)
      if (const E* e = std::get_if<E>(&event)) return *e;
    RaiseNotAnEvent();
  }

  [[noreturn]] void RaiseInvalid() const;

private:
  [[noreturn]] void RaiseNotAnEvent() const;
};

struct FormProperty {
  std::string name;
  FormValue value;
  int line = 0;
};

struct FormNode {
  std::string name;
  std::string className;
  int line = 0;
  std::vector<FormProperty> properties;
  std::vector<std::unique_ptr<FormNode>> children;

  int LineOf(const std::string& property) const;  // the node's own line when it has no such property
};

// Parses a description; descriptionName names it in errors until its form's name is read.
std::unique_ptr<FormNode> ParseFormDescription(const std::string& text, const std::string& descriptionName);
// Reads the RCDATA resource of that name from the running program.
std::string LoadFormResource(const std::string& resourceName);

// The text of a fault at a place of a description: where is "control" or "control.property".
std::string FormDescFault(const std::string& form, int line, const std::string& where, const std::string& fault);
