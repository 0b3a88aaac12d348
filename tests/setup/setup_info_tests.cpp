/*
 * Writes setup descriptions as INI files into a temporary folder, has TSetupInformation read them
 * and checks the resulting fields or the text of the failure. Most tests start from a valid set of
 * GENERAL, FILES and ICONS lines and change one part, so a failure points to that part. List
 * sections are expected to be numbered from 1 without gaps, and many cases probe how their keys
 * are counted. Other cases compare the reading of quotes, blanks, comments and encodings with what
 * the system's profile reader gives.
 */
#include <gtest/gtest.h>
#include <map>
#include "setup_info.h"
#include "setup_test_support.h"
#include "sysutils.h"

using namespace setuptest;

namespace {

using Sections = std::map<std::string, std::string>;  // section name -> its lines

// A description needs at least one shortcut, so tests about other sections include this one.
const std::string OneIcon = "1=Demo,%SMICON,%APPPATH\\demo.exe\r\n";

// Gives a full set of GENERAL lines with some values replaced. "<absent>" leaves the line out
// altogether, which differs from an empty value: the first is a missing key, the second is valid
// for keys such as "Run".
std::string GeneralLines(const std::map<std::string, std::string>& overrides = {}) {
  std::map<std::string, std::string> values = {
      {"Title", "Demo"},        {"Executable", "demo.exe"},        {"ReadMe", "readme.txt"},
      {"License", "licence.txt"}, {"Directory", "%PROGRAMFILES"},   {"NewDirectory", "Demo"},
      {"StartMenu", "%PROGRAMDIR"}, {"NewMenu", "Demo"},            {"TotalSize", "2048"},
      {"Route", "012345"},      {"Run", "%APPPATH\\demo.exe"},     {"Run Description", "Start Demo now?"}};
  for (const auto& [k, v] : overrides) values[k] = v;
  std::string out;
  for (const auto& [k, v] : values)
    if (v != "<absent>") out += k + "=" + v + "\r\n";
  return out;
}

// Writes descriptions and turns the outcome of reading them into a string, so that a table can
// hold expected failures and successes alike.
class SetupInfoTest : public ::testing::Test {
protected:
  TempFolder dir{"info"};
  // Numbers the files, so that a case cannot read what an earlier one wrote.
  int serial = 0;

  // Writes a description (a fresh file each time, after Start) and gives its path.
  std::string Write(const Sections& sections, const std::string& Start = "") {
    // Start comes before the first section because a byte-order mark counts only as the first
    // bytes of a file. The sections follow in the alphabetical order of the map, so GENERAL is not
    // the first one when FILES or DIRECTORIES is present.
    std::string text = Start;
    for (const auto& [name, lines] : sections) text += "[" + name + "]\r\n" + lines;
    std::string path = dir / ("Setup" + std::to_string(++serial) + ".INI");
    WriteBytes(path, text);
    return path;
  }
  // The FILES lines are the part that callers vary; GENERAL and ICONS stay valid.
  std::string Valid(const std::string& files = "1=a.ex_,a.exe,10,%APPPATH\r\n") {
    return Write({{"GENERAL", GeneralLines()}, {"FILES", files}, {"ICONS", OneIcon}});
  }
  // The message of the failure reading path, or "" when it reads.
  static std::string Failure(const std::string& path) {
    // The prefix marks a refused description. A number that cannot be converted fails with another
    // type of exception and comes back as the bare message.
    try {
      TSetupInformation info(path);
      return "";
    } catch (const EInvalidIni& e) {
      return "EInvalidIni: " + e.Message;
    } catch (const Exception& e) {
      return e.Message;
    }
  }
};

// These texts include the prefix that Failure adds, so they check the exception's type together
// with its message.
const std::string GeneralError = "EInvalidIni: Unable to read GENERAL section of ini file";
const std::string FilesError = "EInvalidIni: Unable to read FILES section of ini file";
const std::string IconsError = "EInvalidIni: Unable to read ICONS section of ini file";
const std::string RegistryError = "EInvalidIni: Unable to read REGISTRY section of ini file";
const std::string DirectoriesError = "EInvalidIni: Unable to read DIRECTORIES section of ini file";

}  // namespace

TEST_F(SetupInfoTest, ReadsEveryGeneralValue) {
  TSetupInformation info(Valid());
  EXPECT_EQ(info.Title, "Demo");
  EXPECT_EQ(info.Executable, "demo.exe");
  EXPECT_EQ(info.ReadMe, "readme.txt");
  EXPECT_EQ(info.License, "licence.txt");
  // Variables such as "%PROGRAMFILES" stay as written: reading the description does not expand
  // them.
  EXPECT_EQ(info.Directory, "%PROGRAMFILES");
  EXPECT_EQ(info.NewDirectory, "Demo");
  EXPECT_EQ(info.StartMenu, "%PROGRAMDIR");
  EXPECT_EQ(info.NewMenu, "Demo");
  EXPECT_EQ(info.TotalSize, 2048);
  EXPECT_EQ(info.Route, "012345");
  EXPECT_EQ(info.Run, "%APPPATH\\demo.exe");
  EXPECT_EQ(info.RunDescription, "Start Demo now?");
  ASSERT_EQ(info.Icons.size(), 1u);
  EXPECT_EQ(info.Icons[0].Name, "Demo");
  // The file has neither a DIRECTORIES nor a REGISTRY section; both may be left out and give empty
  // lists.
  EXPECT_TRUE(info.Directories.empty());
  EXPECT_TRUE(info.RegistryItems.empty());
}

TEST_F(SetupInfoTest, MissingFileIsAGeneralError) {
  // A file that does not exist is reported like one without its GENERAL values, not as a file
  // error.
  EXPECT_EQ(Failure(dir / "NoSuch.INI"), GeneralError);
}

// Two kinds of failure meet here. A size that is no number gives the conversion's own message,
// while "-1" converts well and is then refused as a GENERAL error. "1e4000" is accepted although
// it lies far beyond the largest 64-bit double, about 1.8e308; "1e5000" is not.
TEST_F(SetupInfoTest, GeneralValuesAcceptedAndRefused) {
  struct Case {
    const char* key;
    const char* value;
    std::string failure;
  } cases[] = {
      {"Title", "ERROR", GeneralError},
      {"Executable", "ERROR", GeneralError},
      {"Run Description", "ERROR", GeneralError},
      {"Route", "<absent>", GeneralError},
      {"NewMenu", "<absent>", GeneralError},
      {"Executable", "Error", ""},  // only the exact word marks a missing key
      {"Run", "", ""},              // empty values are valid
      {"TotalSize", "-1", GeneralError},
      {"TotalSize", "<absent>", GeneralError},
      {"TotalSize", "abc", "'abc' is not a valid floating point value"},
      {"TotalSize", "1e5000", "'1e5000' is not a valid floating point value"},  // no infinity
      {"TotalSize", "-1e5000", "'-1e5000' is not a valid floating point value"},
      {"TotalSize", "1e4000", ""},
      {"Title", "", GeneralError},
      {"Title", "Demo\\Sub", GeneralError},
      {"ReadMe", "..\\..\\boot.ini", GeneralError},
      {"ReadMe", "docs/readme.txt", GeneralError},
      {"License", "C:licence.txt", GeneralError},
      {"License", "..", GeneralError},
      {"ReadMe", "", ""},
  };
  for (const auto& c : cases) {
    // The other sections are minimal but valid, so a failure has to come from the GENERAL value
    // under test.
    std::string path =
        Write({{"GENERAL", GeneralLines({{c.key, c.value}})}, {"FILES", "1=a,a,1,x\r\n"}, {"ICONS", OneIcon}});
    EXPECT_EQ(Failure(path), c.failure) << c.key << "=" << c.value;
  }
}

// Blanks are trimmed from the rest, not from the field: in "a ,b" the first field keeps its blank.
// In "app.exe, app.exe ,1024" the rest after the first comma loses its leading blank, and the
// second field comes out as "app.exe " with its trailing one.
TEST(NextFieldTest, SplitsAtCommasAndTrimsTheRest) {
  struct Case {
    const char* value;
    std::vector<std::string> fields;  // every field the splitter gives, in order
  } cases[] = {
      {"app.exe, app.exe ,1024,%APPPATH", {"app.exe", "app.exe ", "1024", "%APPPATH"}},
      {"a ,b", {"a ", "b"}},
      {"a,b,", {"a", "b", ""}},
      {"single", {"single"}},
      {"", {""}},
      {"a,,c", {"a", "", "c"}},
      {"a,  \t b  ", {"a", "b"}},
  };
  for (const auto& c : cases) {
    // An empty string and "nothing left" have to be told apart, hence the optional: "a,b," leaves
    // an empty rest that still gives a third, empty field, and "" gives one empty field before the
    // splitter stops.
    std::optional<std::string> rest = std::string(c.value);
    std::vector<std::string> got;
    std::string field;
    while (NextField(rest, field)) got.push_back(field);
    EXPECT_EQ(got, c.fields) << c.value;
  }
}

// Sizes may have blanks around them, a sign, or a "$" before hexadecimal digits.
TEST_F(SetupInfoTest, FilesEntriesAreSplitIntoTheirFields) {
  TSetupInformation info(Valid("1=app.exe, app.exe ,1024,%APPPATH\r\n2=b.dl_,b.dll, -12 ,%WINDOWSDIR\\System\r\n"
                               "3=c.hl_,c.hlp,$400,%APPPATH\r\n"));
  // An ASSERT, because the lines below index the list and would run past its end if entries were
  // missing.
  ASSERT_EQ(info.Files.size(), 3u);
  EXPECT_EQ(info.Files[0].Index, 1);
  EXPECT_EQ(info.Files[0].SourceName, "app.exe");
  // The trailing blank survives because just the last field loses the blanks at its end.
  EXPECT_EQ(info.Files[0].DestName, "app.exe ");
  EXPECT_EQ(info.Files[0].Size, 1024);
  EXPECT_EQ(info.Files[0].DestDir, "%APPPATH");
  EXPECT_EQ(info.Files[1].Index, 2);
  EXPECT_EQ(info.Files[1].Size, -12);
  EXPECT_EQ(info.Files[1].DestDir, "%WINDOWSDIR\\System");
  EXPECT_EQ(info.Files[2].Size, 0x400);  // "$" introduces hexadecimal digits
}

// The number of keys decides which entries are looked for. With "1", "2" and "Note" there are
// three keys, so entries 1 to 3 are expected and 3 is not found. Source and destination must be
// plain names, so a path, a drive or dots in either one fail the section.
TEST_F(SetupInfoTest, FilesSectionFailures) {
  struct Case {
    const char* lines;
    std::string failure;
  } cases[] = {
      {"", FilesError},                                    // empty section
      {"1=app.ex_,app.exe,1024\r\n", FilesError},          // fourth field missing
      {"1=app.ex_,app.exe,big,x\r\n", FilesError},         // size is no integer
      {"1=app.ex_,app.exe,$40G,x\r\n", FilesError},        // nor is this
      {"1=app.ex_,app.exe,$80000000,x\r\n", FilesError},   // beyond 32-bit signed
      {"1=a,a,1,x\r\n2=b,b,2,x\r\nNote=c,c,3,x\r\n", FilesError},  // entry 3 missing
      {"1=a,a,1,x\r\n2=\r\n3=c,c,3,x\r\n", FilesError},    // entry 2 empty, so missing
      {"1=..\\evil.exe,a,1,x\r\n", FilesError},
      {"1=a,..\\..\\evil.exe,1,x\r\n", FilesError},
      {"1=a,sub/evil.exe,1,x\r\n", FilesError},
      {"1=a,C:evil.exe,1,x\r\n", FilesError},
      {"1=.,a,1,x\r\n", FilesError},
      {"1=a,..,1,x\r\n", FilesError},
      {"1=,a,1,x\r\n", FilesError},
      {"1=a,a,-7,\r\n", FilesError},  // an empty destination folder: the drive's root
      {"1=a,a,-7,x\r\n", ""},
  };
  // The text of the lines is printed with a mismatch, since the cases have no names of their own.
  for (const auto& c : cases)
    EXPECT_EQ(Failure(Write({{"GENERAL", GeneralLines()}, {"FILES", c.lines}, {"ICONS", OneIcon}})), c.failure)
        << c.lines;
}

// Both lines have the key "1". Counted as two they would call for an entry 2 and fail; they count
// as one, and the first line gives the value.
TEST_F(SetupInfoTest, DuplicateKeyGivesOneEntryWithTheFirstValue) {
  TSetupInformation info(Valid("1=a,first,1,x\r\n1=b,second,2,y\r\n"));
  ASSERT_EQ(info.Files.size(), 1u);
  EXPECT_EQ(info.Files[0].DestName, "first");
}

TEST_F(SetupInfoTest, IconsRegistryAndDirectories) {
  std::string path = Write({{"GENERAL", GeneralLines()},
                            {"FILES", "1=a,a,1,x\r\n"},
                            {"ICONS", "1=Program,%SMICON,%APPPATH\\app.exe\r\n2=Help,%SMICON,%APPPATH\\help.txt,\r\n"
                                      "3=Run, %SMICON ,%APPPATH\\app.exe,/s /q,ignored\r\n"},
                            {"REGISTRY", "1=HKEY_CURRENT_USER,\\Software\\Demo\\Mode,a,b\r\n"},
                            {"DIRECTORIES", "2=%APPPATH\\Data\r\n1=%APPPATH\r\n"}});
  TSetupInformation info(path);
  // The three shortcuts show the optional fourth field left out, left empty after a trailing
  // comma, and filled in.
  ASSERT_EQ(info.Icons.size(), 3u);
  EXPECT_EQ(info.Icons[0].Name, "Program");
  EXPECT_EQ(info.Icons[0].Folder, "%SMICON");
  EXPECT_EQ(info.Icons[0].Target, "%APPPATH\\app.exe");
  EXPECT_EQ(info.Icons[0].Arguments, "");
  EXPECT_EQ(info.Icons[1].Arguments, "");
  // Like other inner fields, the folder loses its leading blank and keeps the trailing one.
  EXPECT_EQ(info.Icons[2].Folder, "%SMICON ");
  // The fourth field ends at the next comma, so a fifth field is dropped.
  EXPECT_EQ(info.Icons[2].Arguments, "/s /q");
  ASSERT_EQ(info.RegistryItems.size(), 1u);
  EXPECT_EQ(info.RegistryItems[0].Root, "HKEY_CURRENT_USER");
  EXPECT_EQ(info.RegistryItems[0].Path, "\\Software\\Demo\\Mode");
  // The value also ends at a comma: of "a,b" just "a" is kept.
  EXPECT_EQ(info.RegistryItems[0].Value, "a");
  // The file lists entry 2 before entry 1; the result follows the numbers, not the lines.
  EXPECT_EQ(info.Directories, (std::vector<std::string>{"%APPPATH", "%APPPATH\\Data"}));
}

// A gap shows up through the count: keys 1, 2 and 4 are three, so entry 3 is looked for and
// missing. A lone "2" is one key, so entry 1 is missing. An empty ICONS section is an error, while
// empty REGISTRY and DIRECTORIES sections are valid.
TEST_F(SetupInfoTest, ListSectionFailures) {
  struct Case {
    const char* section;
    const char* lines;
    std::string failure;
  } cases[] = {
      {"ICONS", "1=Program,%SMICON\r\n", IconsError},  // target missing
      {"ICONS", "1=A,B,C\r\n3=D,E,F\r\n", IconsError}, // gap
      {"REGISTRY", "1=HKEY_CURRENT_USER,\\Software\\Demo\\Mode\r\n", RegistryError},
      {"REGISTRY", "2=HKEY_CURRENT_USER,\\a\\b,c\r\n", RegistryError},
      {"DIRECTORIES", "1=C:\\a\r\n2=C:\\b\r\n4=C:\\d\r\n", DirectoriesError},
      {"DIRECTORIES", "1=C:\\a\r\nExtra=C:\\b\r\n", DirectoriesError},
      {"ICONS", "", IconsError},        // no shortcut to make
      {"ICONS", "1=\r\n", IconsError},  // a key without a value counts for nothing
      {"REGISTRY", "", ""},
      {"DIRECTORIES", "", ""},
  };
  for (const auto& c : cases) {
    Sections sections = {{"GENERAL", GeneralLines()}, {"FILES", "1=a,a,1,x\r\n"}, {"ICONS", OneIcon}};
    // Replaces the valid ICONS lines or adds one of the sections that may be left out.
    sections[c.section] = c.lines;
    std::string path = Write(sections);
    EXPECT_EQ(Failure(path), c.failure) << c.section << ": " << c.lines;
  }
}

TEST_F(SetupInfoTest, LongValuesAndLongKeyListsAreReadWhole) {
  // Paths are held to the system's limits; a registry value may be longer than any path.
  std::string longValue(3000, 'v');
  // 2500 numbered folders make both the key list and the section long, so a reading cut off at a
  // fixed buffer would lose entries at the end.
  std::string dirs;
  for (int i = 1; i <= 2500; ++i) dirs += std::to_string(i) + "=C:\\f" + std::to_string(i) + "\r\n";
  TSetupInformation info(Write({{"GENERAL", GeneralLines({{"Run Description", std::string(1500, 'r')}})},
                                {"FILES", "1=a,a,1,x\r\n"},
                                {"ICONS", OneIcon},
                                {"REGISTRY", "1=HKEY_CURRENT_USER,\\Software\\Demo\\Mode," + longValue + "\r\n"},
                                {"DIRECTORIES", dirs}}));
  // Compared in full, as a shortened value would still be a valid description and raise no
  // failure.
  EXPECT_EQ(info.RunDescription, std::string(1500, 'r'));
  ASSERT_EQ(info.RegistryItems.size(), 1u);
  EXPECT_EQ(info.RegistryItems[0].Value, longValue);
  ASSERT_EQ(info.Directories.size(), 2500u);
  // Index 2499 is entry 2500, the last line written; an early end of the list would lose it first.
  EXPECT_EQ(info.Directories[2499], "C:\\f2500");
}

TEST_F(SetupInfoTest, ValuesAreReadAsTheProfileReaderGivesThem) {
  // GENERAL lines in place of "Run Description=Start Demo now?", and the value read.
  struct Case {
    // Taken off is one pair of equal quotes around the whole value: "a"b" in quotes keeps its
    // inner quote, while a single quote mark or a pair that does not match stays. Blanks outside
    // the quotes go and blanks inside them stay. Of several lines with the same key the first one
    // counts, whatever the case of its letters.
    std::string lines;
    std::string value;  // "<refused>": the key counts as missing
  } cases[] = {
      {"Run Description=\"Start it?\"", "Start it?"},
      {"Run Description='Start it?'", "Start it?"},
      {"Run Description= \"  Start it?  \" ", "  Start it?  "},
      {"Run Description=\"Start it?'", "\"Start it?'"},
      {"Run Description=\"", "\""},
      {"Run Description=\"\"", ""},
      {"Run Description=\"a\"b\"", "a\"b"},
      {"Run Description=Start=now?", "Start=now?"},
      {"\t Run Description \t=\t Start it? \t", "Start it?"},
      {"Run Description=Start it?\x1a", "Start it?"},
      {"RUN DESCRIPTION=Start it?", "Start it?"},
      {"Run Description=first\r\nRun Description=second", "first"},
      {"run description=first\r\nRun Description=second", "first"},
      {";Run Description=comment\r\nRun Description=Start it?", "Start it?"},
      {"#Run Description=not a comment\r\nRun Description=Start it?", "Start it?"},
      // A line without "=" is the key's first line: it gives the default, as the reader does.
      {"Run Description\r\nRun Description=Start it?", "<refused>"},
      {"Run Description=Start it?\n", "Start it?"},
  };
  // A file with a byte-order mark is read by the system's profile reader itself: both agree.
  for (const std::string start : {"", "\xEF\xBB\xBF"})
    for (const auto& c : cases) {
      // The standard line is left out first. GENERAL lines come in the map's order, and with two
      // "Run Description" lines the earlier one would win and hide the case's own.
      std::string general = GeneralLines({{"Run Description", "<absent>"}}) + c.lines + "\r\n";
      std::string path = Write({{"GENERAL", general}, {"FILES", "1=a,a,1,x\r\n"}, {"ICONS", OneIcon}}, start);
      if (c.value == "<refused>") {
        // The size of the start, 0 or 3, tells in the output whether the file without or with the
        // byte-order mark failed.
        EXPECT_EQ(Failure(path), GeneralError) << c.lines << " " << start.size();
        continue;
      }
      TSetupInformation info(path);
      EXPECT_EQ(info.RunDescription, c.value) << c.lines << " " << start.size();
    }
}

// These cases turn on which lines count as keys. In the first, the bare "Note" is not counted; if
// it were, an entry 3 would be expected and the section would fail.
TEST_F(SetupInfoTest, KeysOfAListSectionAreCountedAsTheProfileReaderListsThem) {
  struct Case {
    std::string text;  // the whole file after GENERAL, FILES and ICONS
    std::vector<std::string> directories;
  } cases[] = {
      {"[DIRECTORIES]\r\n1=C:\\a\r\nNote\r\n2=C:\\b\r\n", {"C:\\a", "C:\\b"}},
      {"[DIRECTORIES]\r\n;1=C:\\x\r\n1=C:\\a\r\n", {"C:\\a"}},
      {"[DIRECTORIES]\r\n1=C:\\a\r\n1=C:\\b\r\n", {"C:\\a"}},
      {"[directories]\r\n1=C:\\a\r\n", {"C:\\a"}},
      {"[DIRECTORIES]\r\n1=C:\\a\r\nExtra=\r\n", {"C:\\a"}},
      // Only the first section of a name is read.
      {"[DIRECTORIES]\r\n1=C:\\a\r\n[DIRECTORIES]\r\n2=C:\\b\r\n", {"C:\\a"}},
      // A bare "2" before "2=": the key is listed, its value is the bare line's, so it counts for nothing.
      {"[DIRECTORIES]\r\n2\r\n1=C:\\a\r\n2=C:\\b\r\n", {"C:\\a"}},
      // A line without a key is passed over; the reader's own key list would end there.
      {"[DIRECTORIES]\r\n=C:\\x\r\n1=C:\\a\r\n2=C:\\b\r\n", {"C:\\a", "C:\\b"}},
  };
  for (const std::string start : {"", "\xEF\xBB\xBF"})
    for (const auto& c : cases) {
      // The text is joined by hand because Write takes a map, which holds a section name once and
      // sorts the names. A repeated section could not be written that way.
      std::string path = dir / ("Keys" + std::to_string(++serial) + ".INI");
      WriteBytes(path, start + "[GENERAL]\r\n" + GeneralLines() + "[FILES]\r\n1=a,a,1,x\r\n[ICONS]\r\n" + OneIcon +
                           c.text);
      TSetupInformation info(path);
      EXPECT_EQ(info.Directories, c.directories) << c.text << " " << start.size();
    }
}

TEST_F(SetupInfoTest, TextsWithAByteOrderMarkAreReadInTheirEncoding) {
  // "Démo" in the system code page, in UTF-8 and in UTF-16.
  const std::string ansi = "[GENERAL]\r\n" + GeneralLines({{"Title", "D\xE9mo"}}) + "[FILES]\r\n1=a,a,1,x\r\n[ICONS]\r\n" + OneIcon;
  // The marks of UTF-8 and of little-endian UTF-16, each at the very start of its text.
  std::string utf8 = "\xEF\xBB\xBF", utf16 = "\xFF\xFE";
  for (char c : ansi) {
    // The character has the code E9, which UTF-8 writes as the two bytes C3 A9; the remaining
    // characters are ASCII and stay single bytes.
    if (c == '\xE9') utf8 += "\xC3\xA9";
    else utf8 += c;
    // UTF-16 with the low byte first: characters below 256 are their own code followed by a zero,
    // so "D" becomes 44 00 and the accented letter E9 00.
    utf16 += c;
    utf16 += '\0';
  }
  for (const std::string* text : std::vector<const std::string*>{&ansi, &utf8, &utf16}) {
    std::string path = dir / ("Bom" + std::to_string(++serial) + ".INI");
    WriteBytes(path, *text);
    TSetupInformation info(path);
    // The title comes back in the system code page whatever the file's encoding. The expected byte
    // E9 supposes a code page that has the letter there, as 1252 does.
    EXPECT_EQ(info.Title, "D\xE9mo") << text->size();
    EXPECT_EQ(info.Icons.size(), 1u) << text->size();
  }
}

TEST_F(SetupInfoTest, LargeSectionWrittenBackwardsIsReadInKeyOrder) {
  std::string files;
  // Entry 1 is on the last of the 20000 lines, so the order of the lines is the reverse of the
  // order expected in the result.
  for (int i = 20000; i >= 1; --i) files += std::to_string(i) + "=s" + std::to_string(i) + ",d" + std::to_string(i) + ",1,%APPPATH\r\n";
  TSetupInformation info(Valid(files));
  ASSERT_EQ(info.Files.size(), 20000u);
  // Checking both ends shows that the order is numeric: sorted as text, "9999" would come last and
  // not "20000".
  EXPECT_EQ(info.Files[0].SourceName, "s1");
  EXPECT_EQ(info.Files[19999].DestName, "d20000");
}

TEST_F(SetupInfoTest, KeysBeyondAsciiCountAsTheStringListComparesThem) {
  // The profile reader tells "\xC9" from "\xE9" (it folds ASCII letters only); the line list
  // takes them for one key, so the empty value of the second removes the first's line.
  std::string head = "[GENERAL]\r\n" + GeneralLines() + "[FILES]\r\n1=a,a,1,x\r\n[ICONS]\r\n" + OneIcon;
  std::string path = dir / "Latin1.INI";
  // Counted apart, the two accented keys would leave one with a value, three keys in all, and
  // entry 3 would be missing.
  WriteBytes(path, head + "[DIRECTORIES]\r\n1=C:\\a\r\n2=C:\\b\r\n\xC9=C:\\x\r\n\xE9=\r\n");
  TSetupInformation info(path);
  // With the accented line removed two keys remain, and they match entries 1 and 2.
  EXPECT_EQ(info.Directories, (std::vector<std::string>{"C:\\a", "C:\\b"}));
  // Without it the key counts, and its entry 3 is missing.
  path = dir / "Latin2.INI";
  // The same lines without the empty one, so the two files differ just in what that line does to
  // the count.
  WriteBytes(path, head + "[DIRECTORIES]\r\n1=C:\\a\r\n2=C:\\b\r\n\xC9=C:\\x\r\n");
  EXPECT_EQ(Failure(path), DirectoriesError);
}
