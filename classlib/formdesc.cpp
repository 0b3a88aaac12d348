#include "formdesc.h"
#include <windows.h>
#include <cctype>
#include "uiconsts.h"

int FormValue::AsInt() const {
  if (kind != Number) throw EFormDescError(Format(SInvalidPropertyValue, "", text.c_str()));
  return static_cast<int>(number);
}

bool FormValue::AsBool() const {
  if (kind == Number) return number != 0;
  if (kind == Word) {
    if (_stricmp(text.c_str(), "true") == 0) return true;
    if (_stricmp(text.c_str(), "false") == 0) return false;
  }
  throw EFormDescError(Format(SInvalidPropertyValue, "", text.c_str()));
}

const std::string& FormValue::AsText() const { return text; }

namespace {

class Parser {
public:
  explicit Parser(const std::string& text) : s_(text) {}

  std::unique_ptr<FormNode> ParseRoot() {
    SkipSpace();
    auto node = ParseObject();
    SkipSpace();
    if (pos_ < s_.size()) Fail("text after the last end");
    return node;
  }

private:
  [[noreturn]] void Fail(const char* what) {
    throw EFormDescError(Format(SFormSyntax, line_, what));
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

  static bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  }

  std::string Word() {
    SkipSpace();
    size_t start = pos_;
    while (pos_ < s_.size() && IsWordChar(s_[pos_])) ++pos_;
    if (start == pos_) Fail("name expected");
    return s_.substr(start, pos_ - start);
  }

  void Expect(char c) {
    SkipSpace();
    if (pos_ >= s_.size() || s_[pos_] != c) {
      std::string msg = std::string("'") + c + "' expected";
      Fail(msg.c_str());
    }
    ++pos_;
  }

  std::string QuotedText() {
    Expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= s_.size() || s_[pos_] == '\n') Fail("unterminated text");
      char c = s_[pos_++];
      if (c == '"') {
        if (pos_ < s_.size() && s_[pos_] == '"') { out += '"'; ++pos_; continue; }
        return out;
      }
      out += c;
    }
  }

  FormValue Value() {
    SkipSpace();
    FormValue v;
    if (pos_ >= s_.size()) Fail("value expected");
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
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      size_t start = pos_++;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      v.kind = FormValue::Number;
      v.text = s_.substr(start, pos_ - start);
      v.number = std::stoll(v.text);
    } else {
      v.kind = FormValue::Word;
      v.text = Word();
    }
    return v;
  }

  std::unique_ptr<FormNode> ParseObject() {
    if (Word() != "object") Fail("object expected");
    auto node = std::make_unique<FormNode>();
    node->name = Word();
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
        continue;
      }
      Expect('=');
      node->properties.push_back({w, Value()});
    }
  }

  const std::string& s_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::unique_ptr<FormNode> ParseFormDescription(const std::string& text) {
  return Parser(text).ParseRoot();
}

std::string LoadFormResource(const std::string& resourceName) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC res = FindResourceA(module, resourceName.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  if (!res) throw EFormDescError(Format(SFormResourceMissing, resourceName.c_str()));
  HGLOBAL data = LoadResource(module, res);
  const char* bytes = static_cast<const char*>(LockResource(data));
  return std::string(bytes, SizeofResource(module, res));
}
