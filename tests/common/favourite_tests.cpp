// The favourites store and its ".fav" files, read and written byte for byte.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "favourite.h"
#include "scriptedboxes.h"
#include "testfiles.h"

namespace {

using Favourites = std::vector<std::pair<std::string, std::string>>;

// Pairs the store's two parallel lists by index, so one comparison checks names, directories and
// order together. The count check is an EXPECT because an ASSERT would need a function that
// returns void; after a mismatch the loop still runs to the names' count.
Favourites Contents(const TFavourite& store) {
  Favourites r;
  EXPECT_EQ(store.GetNames().Count(), store.GetDirectories().Count());
  for (int i = 0; i < store.GetNames().Count(); ++i)
    r.emplace_back(store.GetNames()[i], store.GetDirectories()[i]);
  return r;
}

// Gives each test its own scratch folder. The favourites file is only named here, not created, so
// a test that writes nothing starts with a missing file. The name is joined on without a
// separator, so Path() has to end in one.
struct FavouriteStore : ::testing::Test {
  void SetUp() override {
    scratch = std::make_unique<ScratchDir>("favourites");
    dir = scratch->Path();
    file = dir + "WallPaper.fav";
  }
  void TearDown() override { scratch.reset(); }
  std::unique_ptr<ScratchDir> scratch;
  std::string dir, file;
};

}  // namespace

TEST_F(FavouriteStore, AStoreForAMissingFileIsEmptyAndSavesZeroBytes) {
  ScriptedMessageBoxes boxes;
  TFavourite store(file);
  EXPECT_TRUE(Contents(store).empty());
  store.Save();
  EXPECT_EQ(ReadFileBytes(file), "");
  EXPECT_TRUE(boxes.Requests.empty());
}

TEST_F(FavouriteStore, LinesAreSplitAtTheFirstSemicolonAndWrittenBackWithCrLf) {
  struct Case {
    std::string bytes;
    Favourites favourites;
    std::string saved;
  };
  // Only the first semicolon splits: "a;C:\x;y" gives the name "a" and the directory "C:\x;y". A
  // line without one is all directory, so it is saved with a semicolon in front, and a blank line
  // is kept as an empty pair. CR, LF and CRLF each end a line, and a NUL ends the reading. That
  // case passes its length, 14, because a string built from the literal alone would stop at the
  // NUL.
  const Case cases[] = {
      {"Holiday;C:\\Pics", {{"Holiday", "C:\\Pics"}}, "Holiday;C:\\Pics\r\n"},
      {"Holiday;C:\\Pics\r\n", {{"Holiday", "C:\\Pics"}}, "Holiday;C:\\Pics\r\n"},
      {"a;C:\\x;y\r\n", {{"a", "C:\\x;y"}}, "a;C:\\x;y\r\n"},
      {";C:\\x\r\n", {{"", "C:\\x"}}, ";C:\\x\r\n"},
      {"C:\\no name\r\n", {{"", "C:\\no name"}}, ";C:\\no name\r\n"},
      {"a;1\r\n\r\nb;2\r\n", {{"a", "1"}, {"", ""}, {"b", "2"}}, "a;1\r\n;\r\nb;2\r\n"},
      {"a;1\rb;2\nc;3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, "a;1\r\nb;2\r\nc;3\r\n"},
      {std::string("a;1\r\nb;2\0c;3\r\n", 14), {{"a", "1"}, {"b", "2"}}, "a;1\r\nb;2\r\n"},
      {" a ; C:\\b \r\n", {{" a ", " C:\\b "}}, " a ; C:\\b \r\n"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    WriteFileBytes(file, c.bytes);
    TFavourite store(file);
    EXPECT_EQ(Contents(store), c.favourites) << c.bytes;
    // Removes the input before saving. In several cases the saved bytes equal the input, and the
    // check would pass on the old file even if Save wrote nothing.
    DeleteFileA(file.c_str());
    store.Save();
    EXPECT_EQ(ReadFileBytes(file), c.saved) << c.bytes;
  }
}

TEST_F(FavouriteStore, LoadingThenSavingRewritesTheFileByteForByte) {
  // The round trip is exact only because each line has a semicolon and ends in CRLF. The empty
  // pair stands as ";" here, since a blank line would come back as ";".
  const std::string bytes = "Pictures;C:\\Users\\Pictures\r\n;\r\nTrailing ; D:\\x \r\nNames;E:\\a;b\r\n";
  WriteFileBytes(file, bytes);
  TFavourite(file).Save();
  EXPECT_EQ(ReadFileBytes(file), bytes);
}

TEST_F(FavouriteStore, AddedFavouritesGoToTheEndAsGivenAndSaveWritesOnlyWhenAsked) {
  WriteFileBytes(file, "One;C:\\1\r\n");
  {
    TFavourite store(file);
    store.Add("  Blanks  ", "C:\\2\\");
    store.Add("One", "C:\\3");  // a second favourite of a name is kept
    EXPECT_EQ(Contents(store), (Favourites{{"One", "C:\\1"}, {"  Blanks  ", "C:\\2\\"}, {"One", "C:\\3"}}));
  }
  EXPECT_EQ(ReadFileBytes(file), "One;C:\\1\r\n");  // freeing the store wrote nothing
  // A new store reads the file again, so the favourites added to the first one are gone and only
  // "One" comes before the new line.
  TFavourite store(file);
  store.Add("  Blanks  ", "C:\\2\\");
  store.Save();
  EXPECT_EQ(ReadFileBytes(file), "One;C:\\1\r\n  Blanks  ;C:\\2\\\r\n");
  EXPECT_EQ(CountFiles(dir), 1);  // written beside and renamed over: nothing else is left
}

TEST_F(FavouriteStore, LookupIgnoresCaseAndTakesTheFirstMatch) {
  WriteFileBytes(file, "Pics;C:\\first\r\nPICS;C:\\second\r\nOther;C:\\o\r\n");
  TFavourite store(file);
  std::string directory;
  for (const char* name : {"Pics", "PICS", "pIcS"}) {
    store.GetDirectory(name, directory);
    EXPECT_EQ(directory, "C:\\first") << name;
  }
  // The name equals the second entry exactly, yet the first one goes: "Pics" matches when case is
  // ignored and stands earlier in the file.
  store.Delete("PICS");
  EXPECT_EQ(Contents(store), (Favourites{{"PICS", "C:\\second"}, {"Other", "C:\\o"}}));
  store.Delete("other");
  store.Add("Other", "C:\\moved");  // a favourite modified by delete and add goes to the end
  store.Save();
  EXPECT_EQ(ReadFileBytes(file), "PICS;C:\\second\r\nOther;C:\\moved\r\n");
}

TEST_F(FavouriteStore, AnUnknownNameRaisesTheListIndexErrorAndChangesNothing) {
  WriteFileBytes(file, "A;C:\\a\r\n");
  TFavourite store(file);
  std::string directory = "kept";
  EXPECT_THROW(store.GetDirectory("B", directory), EStringListError);
  EXPECT_EQ(directory, "kept");
  // EXPECT_THROW checks only the type, so the message needs a catch of its own. FAIL makes the
  // test fail if Delete returns normally.
  try {
    store.Delete("B");
    FAIL() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
  }
  EXPECT_EQ(Contents(store), (Favourites{{"A", "C:\\a"}}));
}

TEST_F(FavouriteStore, ReloadingReplacesTheFavouritesAndAMissingFileChangesNothing) {
  WriteFileBytes(file, "A;1\r\n");
  TFavourite store(file);
  store.Add("B", "2");
  WriteFileBytes(file, "C;3\r\n");
  // Load replaces the list instead of merging: the unsaved "B" is dropped along with "A". With the
  // file gone, the second Load leaves "C" in place and does not empty the store.
  store.Load();
  EXPECT_EQ(Contents(store), (Favourites{{"C", "3"}}));
  DeleteFileA(file.c_str());
  store.Load();
  EXPECT_EQ(Contents(store), (Favourites{{"C", "3"}}));
}

TEST_F(FavouriteStore, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
  const std::string bytes = "Kept;C:\\kept\r\n";
  WriteFileBytes(file, bytes);
  // Held open without sharing, the file exists but cannot be read.
  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  // Has to exist before the store, whose constructor loads the file and shows the message at once.
  ScriptedMessageBoxes boxes;
  TFavourite store(file);
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Unable to load favourite file: " + file);
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  EXPECT_EQ(boxes.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_TRUE(Contents(store).empty());
  // From here the file can be read and written again, so the refused save below comes from the
  // failed load that the store remembers, not from the lock.
  CloseHandle(lock);

  store.Save();  // nothing to keep: the file is left alone, silently
  EXPECT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(ReadFileBytes(file), bytes);
  store.Add("New", "C:\\new");
  store.Save();  // the file's own favourites would be lost: the save fails
  ASSERT_EQ(boxes.Requests.size(), 2u);
  EXPECT_EQ(boxes.Requests[1].Text, "Unable to save favourite file: " + file);
  EXPECT_EQ(ReadFileBytes(file), bytes);
  EXPECT_EQ(Contents(store), (Favourites{{"New", "C:\\new"}}));

  // This Load also drops the unsaved "New", which is why it is added again. The save then writes
  // "Kept" from the file first and "New" after it.
  store.Load();  // read at last: saving works again, from the file's favourites
  store.Add("New", "C:\\new");
  store.Save();
  EXPECT_EQ(ReadFileBytes(file), bytes + "New;C:\\new\r\n");
}

TEST_F(FavouriteStore, AFailedSaveIsReportedAndKeepsTheFavourites) {
  CreateDirectoryA(file.c_str(), nullptr);  // a folder where the file goes
  ScriptedMessageBoxes boxes;
  TFavourite store(file);
  store.Add("A", "C:\\a");
  store.Save();
  // The one request is the save's, so making the store over a folder of that name showed no
  // message.
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Unable to save favourite file: " + file);
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  EXPECT_EQ(Contents(store), (Favourites{{"A", "C:\\a"}}));
  EXPECT_EQ(CountFiles(dir), 0);  // no half-written file beside it
}
