#pragma once

#include "desktop/Handle.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace platform {

/// Another program's connection to the records, such as a backup tool's. Closing it rolls back what it began, and
/// lets go of its locks.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        _database.reset(database);
    }

    void run(const char* sql) { EXPECT_EQ(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    desktop::Handle<sqlite3, sqlite3_close> _database;
};

} // namespace platform
