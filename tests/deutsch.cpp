// The tests expect the German texts, whatever the locale of whoever runs them: LC_ALL goes before
// every other setting, and in the C locale LANGUAGE counts for nothing. The command lines a test
// starts inherit it.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool deutsch = [] { return setenv("LC_ALL", "C.UTF-8", 1) == 0; }();

} // namespace
