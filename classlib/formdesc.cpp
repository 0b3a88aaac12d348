#include "formdesc.h"
#include <windows.h>
#include <cctype>
#include <climits>
#include "uiconsts.h"

namespace {
std::string Shown(const FormValue& v) {
  if (v.kind != FormValue::List) return v.kind == FormValue::Text ? "\"" + v.text + "\"" : v.text;
  std::string s = "(";
  for (const std::string& item : v.list) s += (s.size() > 1 ? " \"" : "\"") + item + "\"";
  return s + ")";
}
}  // namespace

void FormValue::RaiseInvalid() const { throw EFormValueError(Format(UiText::FaultInvalidValue, Shown(*this).c_str())); }

void FormValue::RaiseNotAnEvent() const {
  if (kind != Handler) RaiseInvalid();
  throw EFormValueError(Format(UiText::FaultHandlerKind, text.c_str()));
}

int FormValue::AsInt() const {
  if (kind != Number) RaiseInvalid();
  if (number < INT_MIN || number > INT_MAX) throw EFormValueError(Format(UiText::FaultNumberRange, text.c_str()));
  return static_cast<int>(number);
}

bool FormValue::AsBool() const {
  if (kind == Number) return number != 0;
  if (kind == Word) {
    if (_stricmp(text.c_str(), "true") == 0) return true;
    if (_stricmp(text.c_str(), "false") == 0) return false;
  }
  RaiseInvalid();
}

const std::string& FormValue::AsText() const {
  if (kind != Text) RaiseInvalid();
  return text;
}

const std::string& FormValue::AsName() const {
  if (kind != Word) RaiseInvalid();
  return text;
}

int FormValue::AsEnum(std::initializer_list<const char*> names) const {
  if (kind == Word) {
    int i = 0;
    for (const char* name : names) {
      if (text == name) return i;
      ++i;
    }
  }
  RaiseInvalid();
}

const std::vector<std::string>& FormValue::AsList() const {
  if (kind != List) RaiseInvalid();
  return list;
}

int FormNode::LineOf(const std::string& property) const {
  for (const FormProperty& p : properties)
    if (p.name == property) return p.line;
  return line;
}

std::string FormDescFault(const std::string& form, int line, const std::string& where, const std::string& fault) {
  return Format(UiText::FormDescFault, form.c_str(), line, where.c_str(), fault.c_str());
}

namespace {

class Parser {
public:
  Parser(const std::string& text, const std::string& descriptionName) : s_(text), form_(descriptionName) {}

  std::unique_ptr<FormNode> ParseRoot() {
    SkipSpace();
    auto node = ParseObject();
    SkipSpace();
    if (pos_ < s_.size()) Fail(UiText::FaultTextAfterEnd);
    return node;
  }

private:
  [[noreturn]] void Fail(const std::string& fault) {
    std::string where = object_.empty() ? form_ : object_;
    if (!property_.empty()) where += "." + property_;
    throw EFormDescError(FormDescFault(form_, line_, where, fault));
  }

  void SkipSpace() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') { ++line_; ++pos_; }
      else if (c == ' ' || c == '\t' || c == '\r') ++pos_;
      else if (c == '#') { while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_; }
      else break;
    }
  }

  static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
  static bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  }

  std::string Word() {
    SkipSpace();
    size_t start = pos_;
    while (pos_ < s_.size() && IsWordChar(s_[pos_])) ++pos_;
    if (start == pos_) Fail(UiText::FaultNameExpected);
    return s_.substr(start, pos_ - start);
  }

  void Expect(char c) {
    SkipSpace();
    if (pos_ >= s_.size() || s_[pos_] != c) Fail(Format(UiText::FaultCharExpected, c));
    ++pos_;
  }

  std::string QuotedText() {
    Expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= s_.size() || s_[pos_] == '\n') Fail(UiText::FaultUnterminatedText);
      char c = s_[pos_++];
      if (c == '"') {
        if (pos_ < s_.size() && s_[pos_] == '"') { out += '"'; ++pos_; continue; }
        return out;
      }
      out += c;
    }
  }

  // Digits with an optional "-"; kept whole when too long for any number, for AsInt to refuse.
  void Number(FormValue& v) {
    size_t start = pos_;
    if (s_[pos_] == '-') ++pos_;
    if (pos_ >= s_.size() || !IsDigit(s_[pos_])) Fail(UiText::FaultNumberExpected);
    long long n = 0;
    bool huge = false;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) {
      if (n > (LLONG_MAX - 9) / 10) huge = true;
      else n = n * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    v.kind = FormValue::Number;
    v.text = s_.substr(start, pos_ - start);
    v.number = huge ? LLONG_MAX : s_[start] == '-' ? -n : n;
  }

  FormValue Value() {
    SkipSpace();
    FormValue v;
    if (pos_ >= s_.size()) Fail(UiText::FaultValueExpected);
    char c = s_[pos_];
    if (c == '"') {
      v.kind = FormValue::Text;
      v.text = QuotedText();
    } else if (c == '(') {
      ++pos_;
      v.kind = FormValue::List;
      for (;;) {
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == ')') { ++pos_; break; }
        v.list.push_back(QuotedText());
      }
    } else if (c == '-' || IsDigit(c)) {
      Number(v);
    } else {
      v.kind = FormValue::Word;
      v.text = Word();
    }
    return v;
  }

  std::unique_ptr<FormNode> ParseObject() {
    if (Word() != "object") Fail(UiText::FaultObjectExpected);
    auto node = std::make_unique<FormNode>();
    node->line = line_;
    node->name = Word();
    if (!root_) {
      form_ = node->name;  // faults from here on name the form
      root_ = true;
    }
    object_ = node->name;
    Expect(':');
    node->className = Word();
    for (;;) {
      SkipSpace();
      size_t save = pos_;
      int saveLine = line_;
      std::string w = Word();
      if (w == "end") return node;
      if (w == "object") {
        pos_ = save;
        line_ = saveLine;
        node->children.push_back(ParseObject());
        object_ = node->name;
        continue;
      }
      int line = line_;
      property_ = w;
      Expect('=');
      node->properties.push_back({w, Value(), line});
      property_.clear();
    }
  }

  const std::string& s_;
  std::string form_;
  bool root_ = false;
  std::string object_, property_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::unique_ptr<FormNode> ParseFormDescription(const std::string& text, const std::string& descriptionName) {
  return Parser(text, descriptionName).ParseRoot();
}

std::string LoadFormResource(const std::string& resourceName) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC res = FindResourceA(module, resourceName.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!res) throw EFormDescError(Format(UiText::FormResourceMissing, resourceName.c_str()));
  HGLOBAL data = LoadResource(module, res);
  const char* bytes = static_cast<const char*>(LockResource(data));
  return std::string(bytes, SizeofResource(module, res));
}
