/*
 * Compares an open database with what a schema's statements make, and works out which statements
 * it still needs. The statements run once in an empty database in memory, and the objects and
 * columns that result are the model for later checks of the same schema. Both sides are read by
 * the same queries, so like is compared with like. The check itself changes nothing in the
 * database: missing statements go back to the caller, and a mismatch is thrown as damage.
 */
#include "engine/storage/sqlite_schema.h"

#include <map>
#include <memory>
#include <mutex>

#include <fmt/core.h>
#include <sqlite3.h>

#include "base/text.h"

namespace hx::SqliteFile {
namespace {

// One row of sqlite_master. For an index or trigger, the table is the one it belongs to; for a
// table, its own name. The SQL is empty for an index that SQLite made by itself.
struct Object {
  std::string type;
  std::string table;
  std::string sql;
};

std::map<std::string, Object> ObjectsOf(sqlite3* database) {
  std::map<std::string, Object> objects;
  const Statement rows = Compile(database, "SELECT name, type, tbl_name, sql FROM sqlite_master");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    objects[TextAt(rows.get(), 0)] = {TextAt(rows.get(), 1), TextAt(rows.get(), 2),
                                      TextAt(rows.get(), 3)};
  }
  return objects;
}

struct Column {
  std::string type;
  bool isNotNull = false;
  std::string defaultValue;  ///< Empty when it has none.
  int keyPosition = 0;       ///< 0 when it is not part of the primary key.
  bool isHidden = false;     ///< Generated, so never written.

  bool operator==(const Column&) const = default;
  /// Whether an insert that does not name it still succeeds.
  bool MayBeLeftOut() const {
    // A column "note TEXT" may be left out, but "note TEXT NOT NULL" only with a default. The
    // default is held as SQL text, so an empty string counts as one too: it reads as two quotes.
    return keyPosition == 0 && (!isNotNull || !defaultValue.empty() || isHidden);
  }
};

std::map<std::string, Column> ColumnsOf(sqlite3* database, const std::string& table) {
  std::map<std::string, Column> columns;
  // Unlike table_info, the xinfo form also lists generated columns. As a table-valued function it
  // takes the table's name as a bound value, which needs no quoting.
  const Statement rows = Compile(database,
                                 "SELECT name, type, \"notnull\", dflt_value, pk, hidden "
                                 "FROM pragma_table_xinfo(?)");
  Check(sqlite3_bind_text(rows.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT));
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    columns[TextAt(rows.get(), 0)] = {ToLowerAscii(TextAt(rows.get(), 1)),
                                      sqlite3_column_int(rows.get(), 2) != 0, TextAt(rows.get(), 3),
                                      sqlite3_column_int(rows.get(), 4),
                                      sqlite3_column_int(rows.get(), 5) != 0};
  }
  return columns;
}

using Columns = std::map<std::string, Column>;

void CheckColumns(sqlite3* database, const Columns& ours, const std::string& table) {
  const Columns found = ColumnsOf(database, table);
  // Columns are matched by name, so their order in the table does not matter.
  for (const auto& [name, column] : ours) {
    const auto match = found.find(name);
    if (match == found.end()) {
      throw Error(fmt::format("its table {} has no column {}", table, name), true);
    }
    if (match->second != column) {
      throw Error(fmt::format("its column {}.{} is not made as ours", table, name), true);
    }
  }
  for (const auto& [name, column] : found) {
    if (!ours.contains(name) && !column.MayBeLeftOut()) {
      throw Error(
          fmt::format("its table {} has a column {} that our writes cannot fill", table, name),
          true);
    }
  }
}

/// A table of another's, or the index that SQLite makes for the keys of one.
bool IsOthers(const Object& object, const std::map<std::string, Object>& ours,
              const std::string& name) {
  if (object.type == "table") return true;
  // Such an index on a table of ours would come from a key or UNIQUE rule that we do not make, so
  // it is not let through.
  return object.type == "index" && name.starts_with("sqlite_autoindex_") &&
         !ours.contains(object.table);
}

/// What a schema's statements make, with each table's columns.
struct Model {
  std::map<std::string, Object> objects;
  std::map<std::string, Columns> columns;
};

/// The model of `schema`, made in memory the first time it is asked for: every file opened, and
/// its good copy, is checked against the same one.
const Model& ModelOf(const Schema& schema) {
  static std::mutex lock;
  static std::map<std::string, Model> models;
  // Held while the model is made, so that two threads do not make the same one twice.
  const std::scoped_lock held(lock);
  const auto known = models.find(schema.statements);
  if (known != models.end()) return known->second;
  const Handle database = OpenInMemory();
  Execute(database.get(), schema.statements);
  Model model{ObjectsOf(database.get()), {}};
  for (const auto& [name, object] : model.objects) {
    if (object.type == "table") model.columns[name] = ColumnsOf(database.get(), name);
  }
  // Map entries do not move, so the reference outlives the lock and the adding of other models. A
  // throw before this line stores nothing, and the next call tries again.
  return models.emplace(schema.statements, std::move(model)).first->second;
}

}  // namespace

std::vector<std::string> CheckOurs(sqlite3* database, const Schema& schema) {
  const Model& model = ModelOf(schema);
  const std::map<std::string, Object>& ours = model.objects;
  const std::map<std::string, Object> found = ObjectsOf(database);

  for (const auto& [name, object] : found) {
    const auto match = ours.find(name);
    if (match == ours.end()) {
      if (IsOthers(object, ours, name)) continue;
      throw Error(fmt::format("it holds the {} {}, which is not ours", object.type, name), true);
    }
    if (match->second.type != object.type) {
      throw Error(fmt::format("its {} is a {}, not a {}", name, object.type, match->second.type),
                  true);
    }
    // A table is compared by its columns and not by its SQL, so that one with an extra nullable
    // column still passes. Anything else must match to the letter, spaces included.
    if (object.type == "table") {
      CheckColumns(database, model.columns.at(name), name);
    } else if (object.sql != match->second.sql) {
      throw Error(fmt::format("its {} {} is not made as ours", object.type, name), true);
    }
  }

  std::vector<std::string> unmade;
  for (const auto& [name, object] : ours) {
    // SQLite makes its own tables itself.
    if (found.contains(name) || name.starts_with("sqlite_")) continue;
    if (object.type != "table") {
      unmade.push_back(object.sql);
    } else if (schema.makesMissingTables) {
      // With an index a and tables b and c missing, the list grows from "a" to "b, a" and then "c,
      // b, a".
      unmade.insert(unmade.begin(), object.sql);  // before what belongs to it
    } else {
      throw Error(fmt::format("it holds no {} table", name), true);
    }
  }
  return unmade;
}

}  // namespace hx::SqliteFile
