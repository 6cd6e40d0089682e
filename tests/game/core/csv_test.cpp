/*
 * Checks how a CSV table is cut into cells, how cells read back as numbers or text, and which
 * loads are refused. Row 0 is the header, so data starts at row 1. Table also expects its load to
 * succeed, so the last case, which expects refusals, loads directly.
 */
#include "game/core/csv.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/assets.h"
#include "engine/storage/stored.h"
#include "game/core/config.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using namespace hx;

namespace {

CSV Table(std::string_view text) {
  CSV table;
  EXPECT_TRUE(table.loadDataPublic(text));
  return table;
}

TEST(Csv, SplitsAtEveryCommaAndLineEndWithoutQuotingOrTrimming) {
  // This makes four rows: \r\n ends a single line, \r\r leaves row 2 empty, and the final \n adds
  // none. Quotes do not protect a comma, so row 1 gets a fourth cell, past the three header
  // columns, read below by index.
  const CSV table = Table("id,a,b\r\n1, 7 ,\"x,y\"\r\r3,1.5-\n");
  EXPECT_EQ(table.getCount(), 4);
  EXPECT_EQ(table.length, 3);
  EXPECT_EQ(table.getInt(1, "a"), 7);
  EXPECT_EQ(table.getInt(1, "NULL"), 7);
  EXPECT_EQ(table.getString(1, "a"), " 7 ");
  EXPECT_EQ(table.getString(1, "b"), "\"x");
  EXPECT_EQ(table.getString(1, 3), "y\"");
  EXPECT_EQ(table.getFloat(3, "a"), -1.5f);
  EXPECT_EQ(table.getcol("id"), -1);
}

TEST(Csv, AByteOrderMarkOtherThanFeFfStaysInTheFirstHeaderCell) {
  for (const std::string_view mark : {"\xFF\xFE", "\xEF\xBB\xBF", "\xFF"}) {
    const CSV table = Table(std::string(mark) + "id,a\n1,5");
    EXPECT_EQ(table.getInt(1, "a"), 5);
    EXPECT_EQ(table.getString(0, 0), std::string(mark) + "id");
  }
}

TEST(Csv, MissingCellsReadAsDefaultsAndDamagedOnesAreLoggedOnce) {
  test::LogCapture log;
  // Row 1 has no cell for b, and rows -1 and 2 do not exist. The damaged cell is read as int and
  // as float, yet logged once.
  const CSV table = Table("id,a,b\n1,seven");
  for (const int row : {-1, 1, 2}) {
    EXPECT_EQ(table.getInt(row, "a"), 0);
    EXPECT_EQ(table.getFloat(row, "a"), 0);
    EXPECT_EQ(table.getString(row, "b"), "");
    EXPECT_EQ(table.getInt(row, "unknown"), 0);
  }
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Has("\"seven\" is not a number"));
}

TEST(Csv, AFailedLoadLeavesTheTableAsItWas) {
  test::TempFolder folder;
  test::TestEngine engine;
  Stored::Open(folder.Path());
  std::ofstream(folder.Path() + "/own.csv") << "id,a\n1,5";

  CSV table;
  EXPECT_TRUE(table.loadFile("own.csv"));
  EXPECT_FALSE(table.loadFile("absent.csv"));
  EXPECT_FALSE(table.loadDataPublic(""));
  // Text starting with the bytes FE FF is refused, so a stays 5 and does not become 6.
  EXPECT_FALSE(table.loadDataPublic("\xFE\xFFid,a\n1,6"));
  EXPECT_EQ(table.getInt(1, "a"), 5);

  Assets::ProvideFile("tables/variable.csv", std::nullopt);
  EXPECT_EQ(Config::Variable(Config::SpiritMax), 0);
  EXPECT_EQ(Config::Variable(Config::RespiritTime), 0);
  EXPECT_EQ(engine.log.Count("[BaseLoader] load asset error: assets/Resources/variable.csv"), 1);
}

}  // namespace
