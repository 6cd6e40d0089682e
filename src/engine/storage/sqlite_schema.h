#pragma once

#include <string>
#include <vector>

#include "engine/storage/sqlite_file.h"

namespace hx::SqliteFile {

/// Checks that what `database` holds can be read and written as ours: each table of ours has our
/// columns as we make them, any other column is one that our writes may leave out, and there is no
/// view, index or trigger that we do not make. Tables of others are left alone. Returns the
/// statements that make the tables of ours that it lacks, with what belongs to them. Throws
/// `Error`, as damage, naming what is not ours.
std::vector<std::string> CheckOurs(sqlite3* database, const Schema& schema);

}  // namespace hx::SqliteFile
