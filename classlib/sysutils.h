// Run-time basics: the exception base class and text formatting.
#pragma once
#include <cstdarg>
#include <exception>
#include <string>

// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

// Base of every error the program raises: carries the text the user sees.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
  int HelpContext = 0;
};
