#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform {

/// One row of a table of sites, each a test of its own: its name, and what it does on the fixture, whose members it
/// may reach as the fixture's own static table of rows.
template <class Fixture>
struct Site {
    const char* name;
    void (*run)(Fixture& test);
};

template <class Fixture>
void PrintTo(const Site<Fixture>& site, std::ostream* out) {
    *out << site.name;
}

/// Names each test after its site, so that a fault under the sanitizers names the site.
template <class Fixture>
std::string siteName(const testing::TestParamInfo<Site<Fixture>>& info) {
    return info.param.name;
}

} // namespace platform
