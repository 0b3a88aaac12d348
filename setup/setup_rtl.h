// Run-time pieces the setup program needs that the shared run-time layer does not offer yet:
// the I/O error of opening files and the conversion of a text to a float.
#pragma once
#include <string>
#include "sysutils.h"

// The run-time's I/O error: its text names the cause of a failed open or create.
class EInOutError : public Exception {
public:
  using Exception::Exception;
  int ErrorCode = 0;
};

namespace SetupRtl {
inline constexpr const char SFileNotFound[] = "File not found";
inline constexpr const char SInvalidFilename[] = "Invalid filename";
inline constexpr const char STooManyOpenFiles[] = "Too many open files";
inline constexpr const char SAccessDenied[] = "File access denied";
inline constexpr const char SInOutError[] = "I/O error %d";
inline constexpr const char SInvalidFloat[] = "'%s' is not a valid floating point value";
}  // namespace SetupRtl

// Raises EInOutError for a system error code of an open or create.
[[noreturn]] void RaiseInOutError(unsigned long Code);

// A decimal number with the user's decimal separator, optional sign and exponent, blanks around
// it allowed; anything else raises EConvertError "'%s' is not a valid floating point value".
long double TextToFloat(const std::string& S);
