/*
 * Checks the conversion of calendar dates to serial day numbers and back, and of dates to text and
 * back. The text functions take their format and separator from the globals ShortDateFormat and
 * DateSeparator, so the tests that depend on them use a fixture that sets both and reloads the
 * locale's values afterwards. The serial number tests need neither and run without it.
 */
#include <gtest/gtest.h>
#include "sysutils.h"

namespace {
// Puts a short date format in place for one test and the locale's back afterwards.
class DateFormat : public ::testing::Test {
protected:
  void Use(const char* format, char sep) {
    ShortDateFormat = format;
    DateSeparator = sep;
  }
  // Runs even when an ASSERT ends a test early, so a format set by one test can't leak into the
  // next.
  void TearDown() override { ReadLocaleDateFormat(); }
};
}  // namespace

TEST(Dates, SerialNumbers) {
  // Day 0 is 30 December 1899, which makes 1 January 1900 day 2.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(EncodeDate(2027, 1, 10) - EncodeDate(2027, 1, 3), 7.0);
  EXPECT_EQ(EncodeDate(2024, 3, 1) - EncodeDate(2024, 2, 28), 2.0);  // leap day
  TDateTime d;
  EXPECT_FALSE(TryEncodeDate(1999, 2, 29, d));
  EXPECT_FALSE(TryEncodeDate(2000, 13, 1, d));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));
  // 1900 divides by 100 but not by 400, so it has no leap day, while 2000 has one. EncodeDate
  // throws where TryEncodeDate returns false.
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
}

TEST(Dates, DecodeInvertsEncode) {
  // Runs from 1898 to 2228; the negative serials cover dates before day 0.
  for (int serial = -600; serial < 120000; serial += 13) {
    int y, m, dd;
    DecodeDate(serial, y, m, dd);
    ASSERT_EQ(EncodeDate(y, m, dd), serial) << y << "-" << m << "-" << dd;
  }
}

TEST_F(DateFormat, TextBothWays) {
  struct Case {
    const char* format;
    char sep;
    int y, m, d;
    const char* text;
  };
  const Case cases[] = {
      {"dd/MM/yyyy", '/', 1999, 2, 28, "28/02/1999"},
      {"M/d/yyyy", '/', 2027, 1, 3, "1/3/2027"},
      {"dd/MM/yyyy", '.', 2027, 12, 31, "31.12.2027"},
      {"yyyy/MM/dd", '-', 2001, 9, 8, "2001-09-08"},
      {"d/M/yy", '/', 2030, 5, 6, "6/5/30"},
  };
  for (const auto& c : cases) {
    Use(c.format, c.sep);
    TDateTime date = EncodeDate(c.y, c.m, c.d);
    EXPECT_EQ(DateToStr(date), c.text) << c.format;
    // "6/5/30" must come back as 2030, so this also covers the choice of century for a two-digit
    // year.
    EXPECT_EQ(StrToDate(c.text), date) << c.format;
  }
}

TEST_F(DateFormat, FormatDateTimeFillsAPicture) {
  Use("M/d/yyyy", '.');
  const TDateTime march3 = EncodeDate(1998, 3, 3);
  struct Case {
    const char* picture;
    TDateTime date;
    const char* text;
  } cases[] = {
      {"dd/mm/yyyy", march3, "03.03.1998"},      // "/" is the user's separator
      {"d/m/yy", march3, "3.3.98"},
      {"yyyy-mm-dd", EncodeDate(2027, 12, 31), "2027-12-31"},
      {"dd/mm/yyyy", -693593.0, "01.01.0001"},   // the first day there is
      {"'on' dd", march3, "on 03"},               // quoted text as itself
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.picture, c.date), c.text) << c.picture;
  // The short date text is the same picture filled with the user's short format.
  EXPECT_EQ(DateToStr(march3), FormatDateTime("M/d/yyyy", march3));
  EXPECT_EQ(DateToStr(march3), "3.3.1998");
}

TEST_F(DateFormat, ParsingRules) {
  Use("dd/MM/yyyy", '/');
  struct Case {
    const char* text;
    bool ok;
    int y, m, d;
  };
  const Case cases[] = {
      {"28/02/1999", true, 1999, 2, 28},
      {"31/02/1999", false, 0, 0, 0},
      {" 1 / 2 / 2003 ", true, 2003, 2, 1},
      {"1/2/03", true, 2003, 2, 1},
      {"1/2/99", true, 1999, 2, 1},  // two-digit years fall within 50 years of this one
      {"28/02/1999x", false, 0, 0, 0},
      {"  /  /    ", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"1999-02-28", false, 0, 0, 0},
      {"0/1/2000", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Starts at a value that no case expects, so a parse that reports success without storing a
    // date fails below.
    TDateTime d = -1;
    EXPECT_EQ(TryStrToDate(c.text, d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(d, EncodeDate(c.y, c.m, c.d)) << c.text;
    }
  }
  try {
    StrToDate("31/02/1999");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'31/02/1999' is not a valid date");
  }
}

TEST_F(DateFormat, LocaleFormatRoundTrips) {
  ReadLocaleDateFormat();
  ASSERT_FALSE(ShortDateFormat.empty());
  TDateTime today = Date();
  EXPECT_EQ(StrToDate(DateToStr(today)), today);
  // 400 days on is always in a later year, so the year must survive the round trip too.
  EXPECT_EQ(StrToDate(DateToStr(today + 400)), today + 400);
}
