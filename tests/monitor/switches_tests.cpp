/*
 * Checks how command line parameters become the monitor's settings. Read passes a parameter list
 * to ReadSwitches and collects the results, some from reference arguments and some from the
 * monitor's globals, into one TSwitchState that is compared as a whole. A case therefore also
 * fails when a switch changes a setting it should leave alone. The last test covers the decimal
 * parser on its own.
 */
#include <gtest/gtest.h>
#include "peeko.h"

namespace {
// The initial values are the settings that result when no switch is given, so a case has to name
// only what differs.
struct TSwitchState {
  bool Alive = false, Recording = true, Guards = false, ToFile = true, ToMonitor = true, Project = false;
  int32_t Capacity = 10000;
  std::string Dll;
  // Compares all fields, so a field added later is checked without further work.
  bool operator==(const TSwitchState&) const = default;
};

// Google Test finds this function by its argument's namespace and uses it to show both states when
// a comparison fails.
void PrintTo(const TSwitchState& s, std::ostream* os) {
  *os << "alive " << s.Alive << " rec " << s.Recording << " guards " << s.Guards << " file " << s.ToFile << " mon "
      << s.ToMonitor << " project " << s.Project << " capacity " << s.Capacity << " dll '" << s.Dll << "'";
}

TSwitchState Read(const std::vector<std::string>& params) {
  TSwitchState s;
  // Cleared before and after the call, so that a name set by one case or left by another test is
  // not taken for this one's result.
  Peeko::MapFileName.clear();
  ReadSwitches(params, s.Alive, s.Recording, s.Guards, s.Capacity);
  s.ToFile = Peeko::ReportToFile;
  s.ToMonitor = Peeko::ReportToMonitor;
  s.Project = Peeko::IncludeProject;
  s.Dll = Peeko::MapFileName;
  Peeko::MapFileName.clear();
  return s;
}

// Lets a row of the table state only its changes to the defaults.
template <typename F>
TSwitchState With(F change) {
  TSwitchState s;
  change(s);
  return s;
}
}  // namespace

TEST(Switches, ParameterCases) {
  // The rows hold only while no development environment runs, because its presence switches the
  // monitor on too.
  ASSERT_FALSE(DevEnvironmentRunning());
  struct {
    // Of PEEKOALIVE and PEEKODEAD the later one wins, and PEEKODEAD counts at the end of a longer
    // word but not before another letter. Capacities are held between 1000 and 67108863, so 500
    // becomes 1000; a value that is no 32-bit number leaves the 10000.
    std::vector<std::string> params;
    TSwitchState expected;
  } cases[] = {
      {{}, {}},
      {{"/peekodormant"}, With([](auto& s) { s.Recording = false; })},
      {{"PEEKOING"}, With([](auto& s) { s.Recording = false; })},
      {{"PEEKOCORRUPTION"}, With([](auto& s) { s.Guards = true; })},
      {{"PEEKOALIVE", "PEEKODEADX"}, With([](auto& s) { s.Alive = true; })},
      {{"PEEKOALIVE", "XPEEKODEAD"}, {}},
      {{"PEEKODEAD", "PEEKOALIVE"}, With([](auto& s) { s.Alive = true; })},
      {{"PEEKOALIVE", "PEEKODEAD"}, {}},
      {{"$AD"}, With([](auto& s) { s.Alive = true; })},
      {{"$C"}, With([](auto& s) { s.Guards = true; })},
      {{"$F"}, With([](auto& s) { s.ToFile = false; })},
      {{"x$pm"}, With([](auto& s) { s.Project = true; s.ToMonitor = false; })},
      // Its letters N, M and P come from the keyword itself.
      {{"$PEEKONUM=5000"}, With([](auto& s) { s.Recording = false; s.ToMonitor = false; s.Project = true; s.Capacity = 5000; })},
      {{"PEEKONUM=500"}, With([](auto& s) { s.Capacity = 1000; })},
      {{"PEEKONUM=99999999"}, With([](auto& s) { s.Capacity = 67108863; })},
      {{"PEEKONUM=12AB"}, {}},
      {{"PEEKONUM=99999999999"}, {}},
      {{"PEEKONUM=-2147483648"}, With([](auto& s) { s.Capacity = 1000; })},
      {{"PEEKONUM=2147483647"}, With([](auto& s) { s.Capacity = 67108863; })},
      {{"PEEKONUM=2147483648"}, {}},
      {{"PEEKONUM=4294968296"}, {}},  // 2^32 + 1000: no wrapping round to 1000
      {{"PEEKONOFILESHOW", "PEEKONOMONSHOW"}, With([](auto& s) { s.ToFile = false; s.ToMonitor = false; })},
      {{"PEEKOPROJECT"}, With([](auto& s) { s.Project = true; })},
      {{"peekodll=C:\\libs\\hook.dll"}, With([](auto& s) { s.Dll = "C:\\LIBS\\HOOK.DLL"; })},
      // Letters first (C, P, D, then A from "DEAD"), then the keyword.
      {{"$CPEEKODEAD"}, With([](auto& s) { s.Guards = true; s.Project = true; })},
      {{"PEEKODORMANTX"}, {}},
  };
  for (auto& c : cases) {
    std::string shown;
    for (auto& p : c.params) shown += p + " ";
    EXPECT_EQ(Read(c.params), c.expected) << shown;
  }
}

// Leading blanks and one sign are accepted, trailing blanks are not. The limits are tried from
// both sides: 2147483647 is read, 2147483648 is refused.
TEST(DecimalNumber, WholeNumbersOf32Bits) {
  struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"0", true, 0},
      {"7", true, 7},
      {"+7", true, 7},
      {"-0", true, 0},
      {"   42", true, 42},
      {"  -5", true, -5},
      {"0002147483647", true, 2147483647},
      {"2147483647", true, 2147483647},
      {"-2147483647", true, -2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"4294967295", false, 0},
      {"4294967296", false, 0},
      {"21474836470", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"- 5", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {"12 ", false, 0},
      {"0x10", false, 0},
      {"--1", false, 0},
  };
  for (auto& c : cases) {
    // A recognisable start value shows that a refused text leaves the variable untouched.
    int32_t value = 12345;
    EXPECT_EQ(ReadDecimal(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 12345) << '"' << c.text << '"';
  }
}
