#pragma once
// A test program started again by one of its tests as a helper process (another program that
// owns the clipboard, say): the role named by TQ_TEST_CHILD runs instead of the tests, and its
// result is the process's exit code.

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace tq::testing {

using ChildRole = std::function<int()>;
std::map<std::string, ChildRole>& childRoles();

struct RegisterChildRole {
    RegisterChildRole(const char* name, ChildRole role) { childRoles()[name] = std::move(role); }
};

} // namespace tq::testing
